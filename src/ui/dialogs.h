// The modal dialogs of the game: the two human turns, the names and card back, the About box and
// the past champions. Each is owned by the table window and laid out in dialog units.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include "platform/platform.h"

namespace zolba::ui {

// The scale the owner's table is shown at, kept on the owner: a dialog's font, and so its size
// in dialog units, grows with it (never below the desktop's own size).
inline constexpr const char* kDialogScaleProperty = "zolbaDialogScale";

// A line the owner wants under whose turn it is in the next turn dialog, kept on the owner
// (empty: none).
inline constexpr const char* kTurnNoteProperty = "zolbaTurnNote";

// Bet dialog 109: "Make Bet" (also Enter) or "Fold/Quit"; Esc and closing do nothing.
platform::BetReply runBetDialog(QWidget* owner, const platform::BetRequest& request);
// Card dialog 104: "Yes" (true) or "No".
bool runCardDialog(QWidget* owner, const QString& caption);
// "Change Player's Names": the six names and the card back, previewed on the pile.
platform::NamesReply runNamesDialog(QWidget* owner, QWidget* table,
                                    const platform::NamesRequest& request);
void runAboutDialog(QWidget* owner, QWidget* table);
void runWinnersDialog(QWidget* owner, QWidget* table, const QString& text);
// A box of the game dressed as the turn dialogs are: no buttons of the window manager's (to
// close, minimise or maximise it), its caption in a bar of its own that moves it when dragged.
void giveTurnCaption(QDialog& box);

}  // namespace zolba::ui
