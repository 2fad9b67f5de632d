// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts as the window shows them, and the translations shipped with the game.
#include "platform/texts.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <fstream>

#include "game/hint_text.h"
#include "ui/preferences.h"
#include "ui/shown_text.h"
#include "ui/startup_texts.h"
#include "ui/translations.h"
#include "watchers/table_log.h"

namespace p = zolba::platform;

namespace {

// Every id the game has, AsIs included.
QList<p::TextId> everyId() {
  QList<p::TextId> ids;
  for (int i = 0; i < 256; ++i) {
    const auto id = static_cast<p::TextId>(i);
    if (p::textIdName(id).empty()) break;
    ids << id;
  }
  return ids;
}

// A name where a text takes one; counts (shown with plural forms) and figures elsewhere.
p::Text withArgs(p::TextId id) {
  p::Text t(id, "Lucky Lou", "3", "12", "7");
  const bool counts = p::englishPattern(id).find("{0} times") != std::string_view::npos ||
                      p::englishPattern(id).find("{0} of ") != std::string_view::npos;
  if (counts) t.args[0] = "1280";
  t.args[4] = "calling 1";
  t.args[5] = "folding";
  return t;
}

QSet<QString> placeholders(const QString& s) {
  static const QRegularExpression mark(QStringLiteral("%(?:n|[1-9])"));
  QSet<QString> out;
  for (auto it = mark.globalMatch(s); it.hasNext();) out.insert(it.next().captured());
  return out;
}

struct Message {
  QString context, source, translation;
  bool finished = true;
  bool plural = false;
};

QList<Message> readTs(const QString& file) {
  QList<Message> out;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&f);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      m = Message{context,
                  {},
                  {},
                  true,
                  xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
    } else if (name == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const auto type = xml.attributes().value(QLatin1String("type"));
      m.finished = type != QLatin1String("unfinished") && type != QLatin1String("vanished") &&
                   type != QLatin1String("obsolete");
      if (m.plural) {
        QStringList forms;
        while (xml.readNextStartElement()) forms << xml.readElementText();
        m.translation = forms.join(QLatin1Char('|'));
      } else {
        m.translation = xml.readElementText();
      }
      out << m;
    }
  }
  return out;
}

}  // namespace

class TextsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Without a translation the window shows each text exactly as the game's own English, its
  // arguments in place; an argument that looks like a placeholder stays as it is.
  void englishIsTheGamesOwn() {
    const QList<p::TextId> ids = everyId();
    QVERIFY(ids.size() > 20);
    for (const p::TextId id : ids) {
      const p::Text t = withArgs(id);
      QCOMPARE(zolba::ui::shownText(t), QString::fromStdString(p::english(t)));
    }
    const p::Text tricky(p::TextId::BelowYourBet, "%2", "5");
    QCOMPARE(zolba::ui::shownText(tricky), QStringLiteral("%2 is below your bet of 5"));
  }

  // Under the marking language every text of the game is translated, and a name or phrase
  // from the data files is not.
  void everyGameTextIsTranslatable() {
    zolba::ui::MarkingTranslator marks;
    QVERIFY(QCoreApplication::installTranslator(&marks));
    for (const p::TextId id : everyId()) {
      const QString shown = zolba::ui::shownText(withArgs(id));
      if (id == p::TextId::AsIs) {
        QCOMPARE(shown, QStringLiteral("Lucky Lou"));
      } else {
        QVERIFY2(shown.startsWith(QStringLiteral("⟦")), qPrintable(shown));
      }
    }
    QCoreApplication::removeTranslator(&marks);
  }

  // German and French are complete: every text has a finished translation that keeps the
  // original's placeholders, and the game's own files hold them.
  void shippedTranslationsAreComplete_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
  }
  void shippedTranslationsAreComplete() {
    QFETCH(QString, language);
    const QList<Message> messages =
        readTs(QStringLiteral(ZOLBA_TRANSLATIONS_DIR "/ostrel-zolba_%1.ts").arg(language));
    QVERIFY(messages.size() > 100);
    QStringList wrong;
    for (const Message& m : messages) {
      if (!m.finished || m.translation.isEmpty()) {
        wrong << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" (unfinished)");
      } else if (!m.plural && placeholders(m.source) != placeholders(m.translation)) {
        wrong << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" -> ") +
                     m.translation;
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

    QTranslator built;
    QVERIFY(built.load(QStringLiteral(":/i18n/ostrel-zolba_%1.qm").arg(language)));
    QCOMPARE(built.language(), language);
    QVERIFY(!built.translate("GameText", "%1 is betting").isEmpty());
  }

  // The Hint's line is put together by the window from its parts: in English exactly the game's
  // own line; in German and French every part translated, each answer in its place.
  void theHintIsPutTogetherInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("wins");     // a clear lead
    QTest::addColumn<QString>("better");   // another answer ahead on the fresh deals
    QTest::addColumn<QString>("nothing");  // nothing weighed, at a shared screen
    QTest::newRow("en") << QString()
                        << "Call 1: you hold 5.5 playing for 7; a card of 1 or less helps, 16 of "
                           "the 36 left; played out 1280 times, calling 1 wins about 2.0 chips "
                           "more than folding (\u00b1 1.0)"
                        << "Take a card: you hold 5.5 playing for 7; a card of 1 or less helps, "
                           "16 of the 36 left; played out 1280 times, but on the last 640 of them "
                           "passing did better, by about 0.50 chips (\u00b1 0.02)"
                        << "Call 1: you play for 7 and show 3";
    QTest::newRow("de") << "de"
                        << "Mitgehen bei 1: Sie haben 5.5 und spielen auf 7; eine Karte bis 1 "
                           "hilft, 16 der 36 übrigen; 1280-mal durchgespielt: Mitgehen bei 1 "
                           "gewinnt etwa 2.0 Chips mehr als Aussteigen (\u00b1 1.0)"
                        << "Eine Karte nehmen: Sie haben 5.5 und spielen auf 7; eine Karte bis 1 "
                           "hilft, 16 der 36 übrigen; 1280-mal durchgespielt, doch bei den letzten "
                           "640 davon schnitt Passen besser ab, um etwa 0.50 Chips (\u00b1 0.02)"
                        << "Mitgehen bei 1: Sie spielen auf 7 und zeigen 3";
    QTest::newRow("fr") << "fr"
                        << "Suivre à 1 : vous avez 5.5 et jouez pour 7 ; une carte de 1 ou moins "
                           "aide, 16 des 36 restantes ; joué 1280 fois, suivre à 1 gagne environ "
                           "2.0 jetons de plus que se coucher (\u00b1 1.0)"
                        << "Prendre une carte : vous avez 5.5 et jouez pour 7 ; une carte de 1 ou "
                           "moins aide, 16 des 36 restantes ; joué 1280 fois, mais sur les 640 "
                           "dernières donnes passer a fait mieux, d’environ 0.50 jetons (\u00b1 "
                           "0.02)"
                        << "Suivre à 1 : vous jouez pour 7 et montrez 3";
  }
  void theHintIsPutTogetherInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, wins);
    QFETCH(QString, better);
    QFETCH(QString, nothing);
    zolba::Assessment hand;
    hand.side = 7;
    hand.totalPoints = 5.5f;
    hand.visiblePoints = 3.0f;
    hand.helpLimit = 1;
    hand.helpful = 16;
    hand.pileCount = 36;
    zolba::HintFinding clear;
    clear.count = 2;
    clear.choosingDeals = clear.freshDeals = 640;
    clear.answers[0] = {true, zolba::BetOutcome::Call, false};
    clear.answers[1] = {true, zolba::BetOutcome::Drop, false};
    clear.lead[1] = 2.0;
    clear.leadError[1] = 1.0;
    clear.mean[0] = 2.0;
    zolba::HintFinding behind = clear;
    behind.answers[0] = {false, zolba::BetOutcome::Call, true};
    behind.answers[1] = {false, zolba::BetOutcome::Call, false};
    behind.lead[1] = -0.5;
    behind.leadError[1] = 0.02;
    zolba::HintFinding none = clear;
    none.count = 1;
    const p::HintSaid saidWins = zolba::hintSaid(clear, hand, 1, 0, false);
    const p::HintSaid saidBetter = zolba::hintSaid(behind, hand, 1, 0, false);
    const p::HintSaid saidNothing = zolba::hintSaid(none, hand, 1, 0, true);
    QObject owner;
    if (!language.isEmpty())
      QCOMPARE(zolba::ui::installTranslations(owner, QLocale(language)), language);
    QCOMPARE(zolba::ui::shownHint(saidWins), wins);
    QCOMPARE(zolba::ui::shownHint(saidBetter), better);
    QCOMPARE(zolba::ui::shownHint(saidNothing), nothing);
    if (language.isEmpty()) {
      for (const p::HintSaid* said : {&saidWins, &saidBetter, &saidNothing})
        QCOMPARE(zolba::ui::shownHint(*said), QString::fromStdString(p::english(*said)));
    }
    QVERIFY(zolba::ui::shownHint(p::HintSaid()).isEmpty());
  }

  // The table log's words are put together in the window's language, the card and the list of
  // winners inside their sentences; in English exactly the log's own lines.
  void theTableLogSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gets");
    QTest::addColumn<QString>("winners");
    QTest::newRow("en") << "en"
                        << "Lucky Lou gets the queen of hearts and shows 5.5."
                        << "Low: Ann, Bob and Cy nearest 7, 33 chips each; nobody wins high. Pot "
                           "0.";
    QTest::newRow("de") << "de"
                        << "Lucky Lou bekommt Herz Dame und zeigt 5.5."
                        << "Niedrig: Ann, Bob und Cy am nächsten an 7, je 33 Chips; niemand "
                           "gewinnt hoch. Pott 0.";
    QTest::newRow("fr") << "fr"
                        << "Lucky Lou reçoit la dame de cœur et montre 5.5."
                        << "En bas : Ann, Bob et Cy au plus près de 7, 33 jetons chacun ; personne "
                           "ne gagne en haut. Pot 0.";
  }
  void theTableLogSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, gets);
    QFETCH(QString, winners);
    QObject owner;
    if (language != QStringLiteral("en"))
      QCOMPARE(zolba::ui::installTranslations(owner, QLocale(language)), language);
    const p::WordsLine got{p::Words(p::Text(p::TextId::LogGets, "Lucky Lou", "", "5.5"))
                               .with(1, zolba::cardWords(26 + 12))};
    const p::WordsLine won{p::Words(p::Text(p::TextId::LogLow, "", "33"))
                               .with(0, p::Words(p::Text(p::TextId::NamesComma, "Ann"))
                                            .with(1, p::Text(p::TextId::NamesAnd, "Bob", "Cy"))),
                           p::Text(p::TextId::LogNobodyHigh), p::Text(p::TextId::LogPotAfter, "0")};
    QCOMPARE(zolba::ui::shownLine(got), gets);
    QCOMPARE(zolba::ui::shownLine(won), winners);
    if (language == QStringLiteral("en")) {
      QCOMPARE(QString::fromStdString(p::english(got)), gets);
      QCOMPARE(QString::fromStdString(p::english(won)), winners);
    }
  }

  // The boxes at start-up about the files around the game (a lock file or a preferences file
  // that is no plain file, a damaged statistics file) speak the player's language.
  void theStartUpBoxesSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lock");         // %1: the folder
    QTest::addColumn<QString>("preferences");  // %1: the preferences folder
    QTest::addColumn<QString>("statistics");   // %1: the folder
    QTest::newRow("en") << "en"
                        << "The game folder cannot be locked: the lock file %1/ostrel-zolba.lock "
                           "is not a plain file. Another game may play in this folder at the same "
                           "time."
                        << "The preferences file %1/ostrel-zolba.conf is not a plain file that "
                           "can be read (or larger than any). The game starts with its own "
                           "settings and keeps none of your changes to them."
                        << "The statistics file %1/s.json is damaged. It has been kept as "
                           "%1/s.json.bad and counting starts again.";
    QTest::newRow("de") << "de"
                        << "Der Spielordner lässt sich nicht sperren: die Sperrdatei "
                           "%1/ostrel-zolba.lock ist keine gewöhnliche Datei. Ein anderes Spiel "
                           "könnte zugleich in diesem Ordner spielen."
                        << "Die Einstellungsdatei %1/ostrel-zolba.conf ist keine gewöhnliche "
                           "lesbare Datei (oder größer als jede). Das Spiel beginnt mit seinen "
                           "eigenen Einstellungen und behält keine Ihrer Änderungen daran."
                        << "Die Statistikdatei %1/s.json ist beschädigt. Sie wurde als "
                           "%1/s.json.bad aufbewahrt, und es wird neu gezählt.";
    QTest::newRow("fr") << "fr"
                        << "Le dossier du jeu ne peut pas être verrouillé : le fichier de verrou "
                           "%1/ostrel-zolba.lock n’est pas un fichier ordinaire. Une autre partie "
                           "pourrait s’y jouer en même temps."
                        << "Le fichier de préférences %1/ostrel-zolba.conf n’est pas un fichier "
                           "ordinaire lisible (ou il est plus grand que tout). Le jeu démarre "
                           "avec ses propres réglages et ne garde aucune de vos modifications."
                        << "Le fichier de statistiques %1/s.json est endommagé. Il a été gardé "
                           "sous le nom %1/s.json.bad et le décompte recommence.";
  }
  void theStartUpBoxesSpeakTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, lock);
    QFETCH(QString, preferences);
    QFETCH(QString, statistics);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QObject owner;
    if (language != QStringLiteral("en"))
      QCOMPARE(zolba::ui::installTranslations(owner, QLocale(language)), language);
    const QByteArray folder = QFile::encodeName(dir.path());
    QCOMPARE(::mkfifo((folder + "/ostrel-zolba.lock").constData(), 0600), 0);
    const zolba::sys::GameLock taken = zolba::sys::GameLock::take(folder.toStdString(), "test");
    QCOMPARE(taken.state(), zolba::sys::GameLock::State::Unusable);
    QCOMPARE(zolba::ui::lockProblem(taken), lock.arg(dir.path()));

    const QByteArray config = folder + "/config";
    QVERIFY(QDir().mkpath(QString::fromUtf8(config + "/ostrel-zolba")));
    QCOMPARE(::mkfifo((config + "/ostrel-zolba/ostrel-zolba.conf").constData(), 0600), 0);
    const QByteArray was = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config);
    const QString said = zolba::ui::preferencesProblem();
    qputenv("XDG_CONFIG_HOME", was);
    QCOMPARE(said, preferences.arg(QString::fromUtf8(config + "/ostrel-zolba")));

    const std::string file = (folder + "/s.json").toStdString();
    std::ofstream(file) << "not the statistics";
    const zolba::LoadedStatistics loaded = zolba::loadStatistics(file);
    QCOMPARE(loaded.trouble, zolba::LoadedStatistics::Trouble::DamagedSetAside);
    QCOMPARE(zolba::ui::statisticsProblem(loaded, file), statistics.arg(dir.path()));
  }

  // The game's own texts and Qt's own buttons follow the language; one the game does not have
  // leaves everything in English.
  void theLanguageIsTakenWithQtsOwn_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de_DE"
                        << "de"
                        << "&Datei"
                        << "Abbrechen";
    QTest::newRow("fr") << "fr_CA"
                        << "fr"
                        << "&Fichier"
                        << "Annuler";
    QTest::newRow("sv") << "sv_SE"
                        << ""
                        << "&File"
                        << "Cancel";
  }
  void theLanguageIsTakenWithQtsOwn() {
    QFETCH(QString, locale);
    QFETCH(QString, taken);
    QFETCH(QString, file);
    QFETCH(QString, cancel);
    QObject owner;
    QCOMPARE(zolba::ui::installTranslations(owner, QLocale(locale)), taken);
    QCOMPARE(QCoreApplication::translate("Menu", "&File"), file);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TextsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "texts_test.moc"
