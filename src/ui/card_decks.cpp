#include "ui/card_decks.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace zolba::ui {

namespace {

// The deck's name and SVG file from its index: the keys of the "[KDE Backdeck]" group, taking
// the unlocalised name.
DeckInfo readIndex(const QDir& folder) {
  DeckInfo info;
  QFile f(folder.filePath(QStringLiteral("index.desktop")));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return info;
  QTextStream in(&f);
  bool inGroup = false;
  QString svg;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inGroup = line == QStringLiteral("[KDE Backdeck]");
      continue;
    }
    if (!inGroup) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QStringLiteral("Name")) info.name = value;
    if (key == QStringLiteral("SVG")) svg = value;
  }
  if (info.name.isEmpty() || svg.isEmpty() || svg.contains(QLatin1Char('/'))) return {};
  info.id = folder.dirName();
  info.svgFile = folder.filePath(svg);
  return info;
}

}  // namespace

std::vector<DeckInfo> installedDecks() {
  std::vector<DeckInfo> decks;
  QSet<QString> seen;
  const QStringList roots =
      QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("carddecks"),
                                QStandardPaths::LocateDirectory);
  for (const QString& root : roots) {
    const QStringList folders = QDir(root).entryList({QStringLiteral("svg-*")},
                                                     QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
      if (seen.contains(name)) continue;
      DeckInfo info = readIndex(QDir(QDir(root).filePath(name)));
      if (info.id.isEmpty() || !QFile::exists(info.svgFile)) continue;
      seen.insert(name);
      decks.push_back(info);
    }
  }
  std::sort(decks.begin(), decks.end(), [](const DeckInfo& a, const DeckInfo& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return decks;
}

DeckInfo findDeck(const QString& id) {
  if (id.isEmpty()) return {};
  for (const DeckInfo& d : installedDecks())
    if (d.id == id) return d;
  return {};
}

QString svgElement(int card) {
  if (card < 1 || card > 52) return QStringLiteral("back");
  static const char* const suits[] = {"club", "diamond", "heart", "spade"};
  static const char* const courts[] = {"jack", "queen", "king"};
  const int rank = (card - 1) % 13 + 1;
  const char* suit = suits[(card - 1) / 13];
  if (rank > 10)
    return QStringLiteral("%1_%2").arg(QLatin1String(courts[rank - 11]), QLatin1String(suit));
  return QStringLiteral("%1_%2").arg(rank).arg(QLatin1String(suit));
}

bool SvgDeck::load(const QString& svgFile) {
  auto r = std::make_unique<QSvgRenderer>();
  if (!r->load(svgFile) || !r->isValid()) return false;
  for (int card = 0; card <= 52; ++card)
    if (!r->elementExists(svgElement(card))) return false;
  renderer_ = std::move(r);
  return true;
}

void SvgDeck::paintFace(QPainter& p, const QRectF& r, int card) {
  if (renderer_) renderer_->render(&p, svgElement(card < 1 || card > 52 ? 1 : card), r);
}

void SvgDeck::paintBack(QPainter& p, const QRectF& r, int) {
  if (renderer_) renderer_->render(&p, svgElement(0), r);
}

DeckImages renderDeck(const QString& svgFile, QSize size, qreal dpr) {
  DeckImages out;
  SvgDeck deck;
  if (!deck.load(svgFile)) return out;
  const QSize pixels(static_cast<int>(std::ceil(size.width() * dpr)),
                     static_cast<int>(std::ceil(size.height() * dpr)));
  const QRectF bounds(0, 0, size.width(), size.height());
  out.cards.reserve(53);
  for (int card = 0; card <= 52; ++card) {
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      if (card == 0) {
        deck.paintBack(p, bounds, kDeckOwnBack);
      } else {
        deck.paintFace(p, bounds, card);
      }
    }
    out.cards.push_back(std::move(img));
  }
  out.ok = true;
  return out;
}

}  // namespace zolba::ui
