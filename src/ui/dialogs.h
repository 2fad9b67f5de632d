// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs of the game: the two human turns, the names and card back, the About box and
// the past champions. Each is owned by the table window and laid out in dialog units.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/platform.h"

namespace zolba::ui {

class CardImages;

// The scale the owner's table is shown at, kept on the owner: a dialog's font, and so its size
// in dialog units, grows with it (never below the desktop's own size).
inline constexpr const char* kDialogScaleProperty = "zolbaDialogScale";

// A line the owner wants under whose turn it is in the next turn dialog, kept on the owner
// (empty: none).
inline constexpr const char* kTurnNoteProperty = "zolbaTurnNote";

// Each dialog opens window-modal over the table and returns at once; its answer is given when
// the dialog closes (the dialog deletes itself). The dialog is returned so that a window that
// closes in the middle of a turn can take it away unanswered.

// The bet dialog: "Make Bet" (also Enter) or "Fold/Quit"; Esc and closing do nothing. Both turn
// dialogs have "Hint" (Alt+H) under their controls when the request has a hint: its line shows
// under the button, wrapped in the dialog's width, the dialog growing downward (beside the
// controls where `room` says the screen has no room for that). `where` gives the dialog's top
// left corner for its size, whenever it shows or grows (unset: centred on the screen); `room`
// whether a size has a place that leaves the table's seat, pile and panels free (unset: yes).
QDialog* openBetDialog(QWidget* owner, const platform::BetRequest& request,
                       const std::function<void(platform::BetReply)>& answered,
                       const std::function<QPoint(QSize)>& where = nullptr,
                       const std::function<bool(QSize)>& room = nullptr);
// The card dialog: "Yes" (true) or "No".
QDialog* openCardDialog(QWidget* owner, const platform::CardRequest& request,
                        const std::function<void(bool)>& answered,
                        const std::function<QPoint(QSize)>& where = nullptr,
                        const std::function<bool(QSize)>& room = nullptr);
// "Change Player's Names": the six names and the card back, previewed on the pile; the deck,
// chosen among the window's pictures and shown at once.
QDialog* openNamesDialog(QWidget* owner, QWidget* table, CardImages& pictures,
                         const platform::NamesRequest& request,
                         const std::function<void(platform::NamesReply)>& answered);
QDialog* openAboutDialog(QWidget* owner, QWidget* table, std::function<void()> closed);
QDialog* openWinnersDialog(QWidget* owner, QWidget* table, const QString& text,
                           std::function<void()> closed);
// A box of the game dressed as the turn dialogs are: no buttons of the window manager's (to
// close, minimise or maximise it), its caption in a bar of its own that moves it when dragged.
void giveTurnCaption(QDialog& box);

// Gives a message box the turn dialogs' caption bar and room for its whole caption (see
// captionRoom).
void widenForCaption(QMessageBox& box);

}  // namespace zolba::ui
