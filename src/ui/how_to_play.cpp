/*
 * Builds a read-only help page as HTML from translated sentences, the board's cursor pictures and
 * the short-cuts found in the owner's menus. The constructor enlarges font and window for the
 * board's size, registers the pictures with the text's document, sets the page that names them,
 * and last fits and places the window. The page is put together once, so later changes to the
 * menus do not reach an open dialog.
 */
#include "how_to_play.h"

#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <algorithm>
#include <array>

#include "champions/dialog_placement.h"
#include "cursor_hot_spots.h"
#include "cursor_table.h"
#include "dense_picture.h"
#include "ui_how_to_play.h"

namespace morvane {

namespace {

// Classic side of a cursor picture on the page; at halves 3 it becomes (32 * 3 + 1) / 2 = 48.
constexpr int kCursorSide = 32;

// Escaped, so that a translation holding an ampersand or angle bracket shows as written.
QString Paragraph(const QString& text) {
  return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString Heading(const QString& text) {
  return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

// A picture's cell is left empty where there is none; the words say everything either way.
QString Row(const QString& first, const QString& second) {
  // `first` goes in as markup, since callers pass an image or bold tag; they escape any text
  // within it themselves. One arg call fills both cells, so a "%2" inside `first` is not taken for
  // a place to fill.
  return QStringLiteral("<tr><td style=\"padding-right: 12px\">%1</td><td>%2</td></tr>")
      .arg(first, second.toHtmlEscaped());
}

// Every item of the menus, submenus too, that has a short-cut, in the menus' order.
void AddShortCuts(const QMenu& menu, QString& rows) {
  for (const QAction* item : menu.actions()) {
    // An entry that opens a submenu gets no row itself; its items take its place.
    if (const QMenu* submenu = item->menu()) {
      AddShortCuts(*submenu, rows);
      continue;
    }
    if (item->isSeparator() || item->shortcut().isEmpty()) continue;
    const QString keys = item->shortcut().toString(QKeySequence::NativeText);
    // Unless set separately, iconText is the item's text without the mnemonic's ampersand, which
    // would otherwise show in the row.
    rows += Row(QStringLiteral("<b>%1</b>").arg(keys.toHtmlEscaped()), item->iconText());
  }
}

}  // namespace

THowToPlay::THowToPlay(QWidget* owner, ClientScale scale)
    : QDialog(owner), ui_(new Ui::THowToPlay) {
  ui_->setupUi(this);
  // CustomizeWindowHint drops the default decorations, so only those named here are asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  connect(ui_->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  if (!scale.IsClassic()) {
    QFont larger = font();
    // pixelSize is -1 for a font sized in points, so the unit in use is the one scaled: at halves
    // 3, 12 pixels become 18 and 9 points 13.5.
    if (larger.pixelSize() > 0)
      larger.setPixelSize(scale.ToWindow(larger.pixelSize()));
    else
      larger.setPointSizeF(larger.pointSizeF() * scale.Factor());
    setFont(larger);
    resize(scale.ToWindow(size()));
  }
  // The cursors as the board shows them at this size, drawn for the screen's density.
  const int side = scale.ToWindow(kCursorSide);
  QTextDocument* page = ui_->Text->document();
  for (const CursorHotSpot& spot : kCursorHotSpots) {
    const QString name = QString::fromLatin1(spot.name);
    // The URL is only a key into this document: it must equal the image source that Page writes,
    // "cursor:" and the name.
    page->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("cursor:") + name),
                      LoadPicture(":/cursors/" + name + ".png", scale.Halves()));
  }
  // The menu bar is sought from the top-level window, as `owner` may be a widget inside it.
  // Without an owner the page lists just the fixed keys.
  ui_->Text->setHtml(Page(owner ? owner->window()->findChild<QMenuBar*>() : nullptr, side));
  // Read-only text, not a browser: a reader then has it as a text to move through with the
  // caret, where Qt would give a browser the role of a label.
  ui_->Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  ui_->Text->setAccessibleName(windowTitle());
  // With the focus here, the arrow and page keys work on the text at once.
  ui_->Text->setFocus();
  if (owner) {
    const QWidget* main = owner->window();
    // It scrolls: on a small screen it is made to fit, frame and all, and kept on it.
    const QScreen* screen = main->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // The outer size less size() is the frame's share: with a frame of 8 x 30, a room of 800 x 600
    // leaves at most 792 x 570.
    if (screen) resize(size().boundedTo(room.size() - (OuterSize(*this, main) - size())));
    QPoint at = CentredOver(main->frameGeometry(), OuterSize(*this, main));
    if (screen) {
      const QSize outer = OuterSize(*this, main);
      // right() is the last column inside, hence the + 1: a room of columns 0 to 1279 and a width
      // of 500 allow x up to 780. The max keeps clamp's upper bound from falling below its lower
      // one; a window wider than the room starts at its left edge.
      at.setX(
          std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
      at.setY(
          std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    move(at);
  }
}

// Defined here because unique_ptr needs the complete Ui::THowToPlay to delete it, and the header
// only declares that type.
THowToPlay::~THowToPlay() = default;

QString THowToPlay::PlainText() const {
  return ui_->Text->toPlainText();
}

QString THowToPlay::Page(const QMenuBar* bar, int cursorSide) const {
  const auto picture = [cursorSide](const char* name) {
    // The size is given outright, in logical pixels, so a denser picture gets sharper, not larger.
    return QStringLiteral("<img src=\"cursor:%1\" width=\"%2\" height=\"%2\">")
        .arg(QString::fromLatin1(name))
        .arg(cursorSide);
  };
  QString html;
  html += Heading(tr("The game"));
  html += Paragraph(
      tr("Red and Blue move in turn on a board of 7 by 7 cells. Each side starts with two "
         "pieces in opposite corners, and Red moves first. Against the computer you play Red."));
  html += Paragraph(
      tr("A move is a clone or a jump. A clone puts a new piece into an empty cell next to one "
         "of your pieces, diagonally too. A jump moves one of your pieces into an empty cell "
         "exactly two cells away, and the cell it leaves is empty."));
  html +=
      Paragraph(tr("After either move, every piece of the other side next to the cell "
                   "moved into turns to your colour."));
  html += Paragraph(
      tr("The game ends as soon as the side to move cannot move. The side with more pieces "
         "wins. Against the computer a good result enters the champions table."));

  html += Heading(tr("The pointer"));
  html +=
      Paragraph(tr("Over the board the pointer shows what a click on the cell under it "
                   "would do:"));
  html += QStringLiteral("<table>");
  html += Row(picture("poin"), tr("Select this piece, or let it go again if it is selected."));
  html += Row(picture("plus"), tr("Clone into this empty cell."));
  html += Row(picture("jump"), tr("Jump the selected piece into this empty cell."));
  html += Row(picture("stop"), tr("Nothing can be done in this cell."));
  // The hourglass is the platform's own shape, with no picture to show.
  html += Row(QString(), tr("The hourglass: wait while a move is shown or the computer "
                            "thinks."));
  html += QStringLiteral("</table>");

  html += Heading(tr("The mouse"));
  html +=
      Paragraph(tr("To clone, click an empty cell next to one of your pieces. To jump, "
                   "click one of your pieces to select it, then click an empty cell two "
                   "cells away from it."));
  html +=
      Paragraph(tr("While a piece is selected no clone is offered: click the piece again, "
                   "or click the right mouse button, to let it go."));

  html += Heading(tr("The keys"));
  html += QStringLiteral("<table>");
  const auto key = [](const QString& name) {
    return QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped());
  };
  html += Row(key(tr("Arrow keys")), tr("Move the keyboard's frame from cell to cell."));
  html += Row(key(tr("Space, Return")), tr("Act on the framed cell, as a click does."));
  html += Row(key(tr("Escape")), tr("Let the selected piece go; close a menu or this window."));
  html += Row(key(QStringLiteral("S")),
              tr("Say the state of the game: the last moves, whose turn it is, the score and "
                 "the level."));
  html += Row(key(tr("Alt")), tr("With a menu's underlined letter: open that menu."));
  // The rows join the table still open in `html`, so this must come before its closing tag. An
  // entry of the bar without a menu is passed over.
  if (bar) {
    for (const QAction* entry : bar->actions())
      if (const QMenu* menu = entry->menu()) AddShortCuts(*menu, html);
  }
  html += QStringLiteral("</table>");
  return html;
}

}  // namespace morvane
