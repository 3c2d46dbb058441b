/*
 * Builds Qt dialogs from templates and carries out the platform's dialog operations on them.
 * Opening one creates its widgets, enters it in a shared table under a new handle and sends `init`
 * to its procedure before it shows. Widget signals then reach the procedure as events with a
 * control number, and the procedure answers through operations that look the handle up again. An
 * unknown handle or control makes an operation do nothing or return an empty value. A modal dialog
 * is deleted by the call that ran it, a modeless one by the event loop after it closes.
 */
#include "qt/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include <map>

#include "assets/dialog_templates.h"
#include "assets/messages.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "shell/texts.h"
#include "shell/window_state.h"

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// An entry of 0 or more selects a message and wins over `fixed`; a negative one uses `fixed`,
// where null counts as empty.
QString templateText(int entry, const char* fixed) {
    return entry >= 0 ? QString::fromUtf8(messageText(entry)) : QString::fromUtf8(fixed ? fixed : "");
}

// Lines with tabs drawn at the list's tab stops (pixels).
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    std::vector<int> stops;  // dialog units of the list's own font
    bool plain = false;      // lines only shown: no focus frame on the current one

    // A tab goes to the first stop right of the text drawn so far; one stop
    // means a stop every so many units; past the last, eight blanks on.
    // Units follow the list's font, so that a stop every 10 units always
    // leaves room for two digits and a gap, whatever the dialog's font.
    int nextStop(int x, int left, const QFontMetrics& metrics) const {
        const int quarterWidths = metrics.averageCharWidth();  // pixels of four units
        // With an average width of 8, 10 units are 10 * 8 / 4 = 20 pixels. The minimum of 1 keeps
        // the division below from dividing by zero.
        auto pixels = [&](int units) { return std::max(1, units * quarterWidths / 4); };
        // With `left` 2 and a stop every 20 pixels, x = 25 gives (23 / 20 + 1) * 20 = 40, so 42.
        // Text that ends exactly on a stop, x = 22, also goes on to 42.
        if (stops.size() == 1 && stops[0] > 0) return left + ((x - left) / pixels(stops[0]) + 1) * pixels(stops[0]);
        // The first match is taken, so the stops must be in ascending order.
        for (int stop : stops)
            if (left + pixels(stop) > x) return left + pixels(stop);
        return x + 8 * metrics.horizontalAdvance(' ');
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (plain) item.state &= ~QStyle::State_HasFocus;
        QStringList parts = item.text.split('\t');
        // The style draws the background and the selection with no text; the parts are then drawn
        // on top at their tab stops.
        item.text.clear();
        QWidget* view = const_cast<QWidget*>(option.widget);
        view->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        painter->save();
        painter->setPen(
            item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        QRect area = option.rect.adjusted(2, 0, 0, 0);
        int x = area.left();
        for (int part = 0; part < parts.size(); ++part) {
            // The first part starts at the left edge; each later one follows a tab, measured from
            // the end of the text before it.
            if (part > 0) x = nextStop(x, area.left(), item.fontMetrics);
            painter->drawText(QRect(x, area.top(), area.right() - x, area.height()),
                              Qt::AlignVCenter | Qt::TextSingleLine, parts[part]);
            x += item.fontMetrics.horizontalAdvance(parts[part]);
        }
        painter->restore();
    }

    // A row is one line of the list's font, as in the system's list boxes.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is replaced. It must stay the same measure as in `fitWholeRows`, or the
        // rows counted there would not fill the box.
        size.setHeight(option.fontMetrics.height());
        return size;
    }
};

// A list box shows whole rows, as the system's list boxes do: the height
// its template gives is cut down to its frame and a whole number of rows,
// so that a label just below a list is not covered by a half row.
void fitWholeRows(QListWidget* list) {
    // The template's height is read from the property and not from the widget, which may already
    // be cut down; a later font change can so make the list taller again.
    const int wanted = list->property("templateHeight").toInt();
    const int frame = 2 * list->frameWidth();
    const int row = std::max(1, QFontMetrics(list->font()).height());
    // With 100 pixels wanted, a frame of 2 and rows of 15, 98 / 15 gives 6 rows and a height of
    // 92. At least one row stays, even when the template gives less.
    list->resize(list->width(), std::max(1, (wanted - frame) / row) * row + frame);
}

// A dialog that decides nothing itself: clicks, edits, timers and the wish to close all go through
// `send` to the procedure.
class TemplateDialog : public QDialog {
public:
    using QDialog::QDialog;
    DialogHandle handle = 0;
    DialogProcedure procedure = nullptr;
    // The widgets belong to the dialog as its Qt children; the map only finds them by number.
    std::map<int, QWidget*> controls;
    // Made at the first start of each id and kept when stopped, so that a restart uses the same
    // timer.
    std::map<int, QTimer*> timers;
    int unitX = 1;  // pixels of four dialog units across
    int unitY = 1;  // pixels of eight dialog units down
    // Tells the closing code who deletes the dialog: when true, `runModalDialog` does, after its
    // loop has ended.
    bool modalRun = false;
    std::vector<QWidget*> filling;  // controls that cover the whole dialog

    // The procedure may close the dialog during this call, so code that goes on afterwards has to
    // check that it is still open.
    void send(DialogEventKind kind, int control) {
        if (procedure) procedure(handle, {kind, control});
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        for (QWidget* control : filling) control->setGeometry(rect());
    }

    // Escape and the close box: the procedure decides whether to close.
    void reject() override { send(DialogEventKind::close, 0); }

    // Return in a box marked for it is that box's command; elsewhere it
    // presses the default button.
    void keyPressEvent(QKeyEvent* event) override {
        // Only single-line edits are ever given the `returnCommand` property; for other controls
        // it reads as false and the key goes on to QDialog.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            for (const auto& [number, control] : controls)
                if (control == focusWidget() && control->property("returnCommand").toBool()) {
                    send(DialogEventKind::command, number);
                    // Leaves before the base class sees the key, which would press the default
                    // button as well.
                    return;
                }
        QDialog::keyPressEvent(event);
    }
};

// The guarded pointers turn null when Qt destroys a dialog together with its parent, so an entry
// can outlive its dialog. Handles start at 1 because 0 means none, and they only count up, so an
// old handle does not reach a newer dialog.
struct DialogTable {
    std::map<DialogHandle, QPointer<TemplateDialog>> open;
    DialogHandle next = 1;
};

DialogTable dialogs;

// Null for an unknown handle and also for an entry whose dialog has been destroyed.
TemplateDialog* findDialog(DialogHandle handle) {
    auto found = dialogs.open.find(handle);
    return found == dialogs.open.end() ? nullptr : found->second.data();
}

QWidget* findControl(DialogHandle handle, int control) {
    TemplateDialog* dialog = findDialog(handle);
    if (!dialog) return nullptr;
    auto found = dialog->controls.find(control);
    return found == dialog->controls.end() ? nullptr : found->second;
}

// Makes the widget for one template item and connects its signals to the dialog's procedure. The
// handlers copy the control number, so they do not need the template later. `radioGroup` carries
// the current group from one call to the next.
QWidget* makeControl(TemplateDialog* dialog, const ControlTemplate& item, QButtonGroup*& radioGroup) {
    QString text = templateText(item.textEntry, item.text);
    int number = item.control;
    // Radio buttons in a row share a group until another kind of control or a group start. The
    // sequence radio, radio, label, radio gives one group of two and one of one.
    if (item.kind != ControlKind::radioButton || (item.style & controlGroupStart)) radioGroup = nullptr;
    switch (item.kind) {
        case ControlKind::label: {
            auto* label = new QLabel(text, dialog);
            label->setWordWrap(true);
            label->setAlignment((item.style & controlCentred) ? Qt::AlignHCenter | Qt::AlignTop
                                                              : Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::groupBox: return new QGroupBox(text, dialog);
        case ControlKind::button:
        case ControlKind::defaultButton: {
            auto* button = new QPushButton(text, dialog);
            // Push buttons in a QDialog are otherwise automatic defaults, and Return would press
            // the one that has the focus instead of the template's default button.
            button->setAutoDefault(false);
            button->setDefault(item.kind == ControlKind::defaultButton);
            QObject::connect(button, &QPushButton::clicked, dialog,
                             [dialog, number] { dialog->send(DialogEventKind::command, number); });
            return button;
        }
        case ControlKind::checkBox: {
            auto* box = new QCheckBox(text, dialog);
            // `clicked` is not raised by `setChecked`, so a state set through `checkButton` sends
            // no command back to the procedure.
            QObject::connect(box, &QCheckBox::clicked, dialog,
                             [dialog, number] { dialog->send(DialogEventKind::command, number); });
            return box;
        }
        case ControlKind::radioButton: {
            auto* radio = new QRadioButton(text, dialog);
            // The group is exclusive by default: checking one of its buttons clears the others.
            if (!radioGroup) radioGroup = new QButtonGroup(dialog);
            radioGroup->addButton(radio);
            QObject::connect(radio, &QRadioButton::clicked, dialog,
                             [dialog, number] { dialog->send(DialogEventKind::command, number); });
            return radio;
        }
        case ControlKind::edit:
        case ControlKind::numberEdit: {
            if (item.style & controlMultiline) {
                auto* edit = new QPlainTextEdit(text, dialog);
                edit->setReadOnly(item.style & controlReadOnly);
                // This signal also comes when the program replaces the text, so `setControlText`
                // on a multi-line edit sends `textChange` too.
                QObject::connect(edit, &QPlainTextEdit::textChanged, dialog,
                                 [dialog, number] { dialog->send(DialogEventKind::textChange, number); });
                return edit;
            }
            auto* edit = new QLineEdit(text, dialog);
            edit->setReadOnly(item.style & controlReadOnly);
            if (item.style & controlRightAligned) edit->setAlignment(Qt::AlignRight);
            edit->setProperty("returnCommand", (item.style & controlReturnCommand) != 0);
            // Accepts digits or nothing at all, so the procedure must expect an empty field. It
            // limits typing only; text set by the program is not checked.
            if (item.kind == ControlKind::numberEdit)
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
            // Raised only when the user edits, so `setControlText` on a single-line edit sends no
            // event.
            QObject::connect(edit, &QLineEdit::textEdited, dialog,
                             [dialog, number] { dialog->send(DialogEventKind::textChange, number); });
            return edit;
        }
        case ControlKind::listBox: {
            auto* list = new QListWidget(dialog);
            // With both styles set, no selection wins over multiple selection.
            list->setSelectionMode((item.style & controlNoSelection)         ? QAbstractItemView::NoSelection
                                   : (item.style & controlMultipleSelection) ? QAbstractItemView::ExtendedSelection
                                                                             : QAbstractItemView::SingleSelection);
            // The list does not take ownership of its delegate; the parent given here is what
            // deletes it.
            auto* delegate = new TabStopDelegate(list);
            delegate->plain = (item.style & controlNoSelection) != 0;
            list->setItemDelegate(delegate);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QObject::connect(list, &QListWidget::itemDoubleClicked, dialog,
                             [dialog, number] { dialog->send(DialogEventKind::doubleClick, number); });
            // Also raised when `listSelect` changes the selection, so the procedure can receive
            // this event while it is selecting a line itself.
            QObject::connect(list, &QListWidget::itemSelectionChanged, dialog,
                             [dialog, number] { dialog->send(DialogEventKind::selectionChange, number); });
            return list;
        }
    }
    return nullptr;
}

// Makes the dialog, still hidden, with all its controls and enters it in the table. It does not
// send `init`; both callers do that themselves.
TemplateDialog* buildDialog(const DialogTemplate& dialogTemplate, DialogProcedure procedure) {
    // Owned by the main window: above it, and blocking it while modal.
    auto* dialog = new TemplateDialog(qtMainWindow());
    dialog->setObjectName(dialogTemplate.name);
    dialog->handle = dialogs.next++;
    dialog->procedure = procedure;
    // The template names the desktop face of its time; what it means is the
    // platform's dialog font, at the template's size.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size of 0 or less keeps the system font's own.
    if (dialogTemplate.fontPoints > 0) font.setPointSize(dialogTemplate.fontPoints);
    dialog->setFont(font);
    QFontMetrics metrics(font);
    // Dialog units: the average width of the alphabet, and the line height.
    static const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The 52 letters divided by 26 give twice the average width; adding 1 before halving rounds
    // it. A width of 390 gives 15, then 16 / 2 = 8.
    dialog->unitX = std::max(1, (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2);
    dialog->unitY = std::max(1, metrics.height());
    // Multiplied before dividing, so that only the final fraction is lost: 50 units at `unitX` 7
    // are 350 / 4 = 87 pixels.
    auto toX = [dialog](int units) { return units * dialog->unitX / 4; };
    auto toY = [dialog](int units) { return units * dialog->unitY / 8; };
    bool resizable = false;
    // One control that fills the dialog makes it resizable. This is settled before the controls
    // are made, because such a control takes its size from the dialog.
    for (int index = 0; index < dialogTemplate.controlCount; ++index)
        resizable = resizable || (dialogTemplate.controls[index].style & controlFillsDialog);
    if (resizable) {
        dialog->resize(toX(dialogTemplate.width), toY(dialogTemplate.height));
        dialog->setSizeGripEnabled(true);
    } else {
        dialog->setFixedSize(toX(dialogTemplate.width), toY(dialogTemplate.height));
    }
    dialog->setWindowTitle(templateText(dialogTemplate.captionEntry, dialogTemplate.caption));
    QButtonGroup* radioGroup = nullptr;
    for (int index = 0; index < dialogTemplate.controlCount; ++index) {
        const ControlTemplate& item = dialogTemplate.controls[index];
        QWidget* control = makeControl(dialog, item, radioGroup);
        if (!control) continue;
        control->setGeometry(toX(item.x), toY(item.y), toX(item.width), toY(item.height));
        if (auto* list = qobject_cast<QListWidget*>(control)) {
            // Must be set before `fitWholeRows`, which reads it.
            list->setProperty("templateHeight", toY(item.height));
            fitWholeRows(list);
        }
        control->setEnabled((item.style & controlDisabled) == 0);
        control->setProperty("control", item.control);  // for tests and tools that look for a control
        // Widgets made later lie on top, so a group box listed after its controls would otherwise
        // cover them.
        if (item.kind == ControlKind::groupBox) control->lower();  // a frame behind its controls
        if (item.style & controlFillsDialog) {
            // Replaces the template's position and size; from here on `resizeEvent` keeps the
            // control as large as the dialog.
            control->setGeometry(dialog->rect());
            dialog->filling.push_back(control);
        }
        // When a template uses a number twice, the later control is the one found by it.
        dialog->controls[item.control] = control;
    }
    // Entered before `init` is sent, so that the procedure can already reach the controls through
    // the handle.
    dialogs.open[dialog->handle] = dialog;
    return dialog;
}

// Blocks until the dialog closes and returns the value given to `closeDialog`, or -1 when the
// dialog no longer exists after `init`.
int runModalDialog(void*, const DialogTemplate& dialogTemplate, DialogProcedure procedure) {
    KeysBackAfterModal keysBack;
    TemplateDialog* dialog = buildDialog(dialogTemplate, procedure);
    dialog->modalRun = true;
    // Turns null if the dialog is destroyed during `init` or while it runs, for instance together
    // with its parent.
    QPointer<TemplateDialog> guard(dialog);
    DialogHandle handle = dialog->handle;
    dialog->send(DialogEventKind::init, 0);
    int result = -1;
    // A procedure may close the dialog during `init`. Running it then would show it again and wait
    // for a second close, so the stored result is taken instead.
    if (guard) result = guard->property("closed").toBool() ? guard->result() : guard->exec();
    // Uses the saved handle, because the dialog may be gone by now; deleting a null guard does
    // nothing.
    dialogs.open.erase(handle);
    delete guard.data();
    return result;
}

// A window of its own (the debugger, the tape unit) opens beside the main
// window where the screen has room, so that the machine's screen stays in
// view while the user works in both; otherwise where the desktop puts it.
void placeBesideMainWindow(QWidget* dialog) {
    MainWindow* main = qtMainWindow();
    if (!main || !main->isVisible() || main->isFullScreen() || !main->screen()) return;
    QRect frame = main->frameGeometry();
    // The dialog has not been shown, so its own frame is not known yet. A main window of 1010 x
    // 640 around contents of 1000 x 600 adds 10 and 40 pixels.
    QSize frameExtra = frame.size() - main->geometry().size();  // the same decoration on the dialog
    QRect area = main->screen()->availableGeometry();
    WindowRect place = besideWindow({frame.x(), frame.y(), frame.width(), frame.height()},
                                    dialog->width() + frameExtra.width(), dialog->height() + frameExtra.height(),
                                    {area.x(), area.y(), area.width(), area.height()});
    // A place without a width leaves the position to the desktop.
    if (place.width > 0) dialog->move(place.x, place.y);
}

// The procedure may close the dialog as early as `init`, so the handle is looked up again before
// each step, and 0 is returned when it is no longer open.
DialogHandle openModelessDialog(void*, const DialogTemplate& dialogTemplate, DialogProcedure procedure) {
    TemplateDialog* dialog = buildDialog(dialogTemplate, procedure);
    DialogHandle handle = dialog->handle;
    dialog->send(DialogEventKind::init, 0);
    // Placed before it is shown, so that it does not appear in one spot and then jump.
    if (findDialog(handle)) placeBesideMainWindow(dialog);
    if (findDialog(handle)) dialog->show();
    return findDialog(handle) ? handle : 0;
}

// Ends a dialog of either kind. Closing a modeless one twice is harmless, since its handle is
// unknown after the first time.
void closeDialog(void*, DialogHandle handle, int result) {
    TemplateDialog* dialog = findDialog(handle);
    if (!dialog) return;
    for (auto& [id, timer] : dialog->timers) timer->stop();
    // Read by `runModalDialog` to notice a close that came before its event loop started.
    dialog->setProperty("closed", true);
    dialog->done(result);
    // A modal dialog stays in the table until `runModalDialog` removes it, so its controls can
    // still be read for the rest of the procedure's call.
    if (!dialog->modalRun) {
        dialogs.open.erase(handle);
        // Deletion waits for the event loop because this is often called from a signal of one of
        // the dialog's own widgets, which must survive until its handler returns.
        dialog->deleteLater();
    }
}

// Push buttons, check boxes and radio buttons all answer as QAbstractButton. A list has no text of
// its own and gives an empty one.
QString widgetText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) return edit->toPlainText();
    return {};
}

// Covers the same kinds of control as `widgetText`; for others the text is ignored.
void setWidgetText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->setPlainText(text);
}

// The platform's font of that kind, its lines `height` pixels apart (as
// the desktop's fonts are sized by their cells) and, with a width, its
// characters `width` pixels wide.
QFont fontOfCells(FontKind kind, int height, int width) {
    QFont font = QFontDatabase::systemFont(kind == FontKind::fixed ? QFontDatabase::FixedFont
                                                                   : QFontDatabase::GeneralFont);
    // fontconfig leaves some monospaced families unmarked (Noto Sans Mono),
    // and Qt then lays them out as proportional ones: take a family the
    // font database counts as fixed pitch instead.
    if (kind == FontKind::fixed && !QFontInfo(font).fixedPitch())
        for (const QString& family : QFontDatabase::families())
            if (QFontDatabase::isFixedPitch(family) && QFontDatabase::isSmoothlyScalable(family)) {
                // The first scalable fixed-pitch family is taken; when there is none, the system's
                // font stays.
                font.setFamily(family);
                break;
            }
    // Without a height the font keeps its system size, and `width` is ignored too.
    if (height <= 0) return font;
    font.setPixelSize(height);
    int lineHeight = QFontMetrics(font).height();
    // Lines usually come out taller than the pixel size, so it is scaled down in proportion and
    // rounded. For height 16 and lines of 19, (256 + 9) / 19 gives 13.
    if (lineHeight > height) font.setPixelSize(std::max(1, (height * height + lineHeight / 2) / lineHeight));
    if (width > 0) {
        int average = QFontMetrics(font).horizontalAdvance(QLatin1Char('M'));
        // The stretch is a percentage: a wanted width of 8 with an M of 10 pixels gives 80. The
        // clamp keeps it within the range Qt accepts.
        if (average > 0 && average != width) font.setStretch(std::clamp(width * 100 / average, 1, 4000));
    }
    return font;
}

// Null also when the control exists but is not a list, so the list operations ignore a wrong
// number.
QListWidget* findList(DialogHandle handle, int control) {
    return qobject_cast<QListWidget*>(findControl(handle, control));
}

// The lambdas capture nothing, as plain function pointers require. They leave the context unused
// and find their dialog through the shared table.
void fillControlOperations(Platform& p) {
    p.setDialogTitle = [](void*, DialogHandle handle, const std::string& text) {
        if (TemplateDialog* dialog = findDialog(handle)) dialog->setWindowTitle(fromUtf8(text));
    };
    p.setControlText = [](void*, DialogHandle handle, int control, const std::string& text) {
        if (QWidget* widget = findControl(handle, control)) setWidgetText(widget, fromUtf8(text));
    };
    p.controlText = [](void*, DialogHandle handle, int control) {
        QWidget* widget = findControl(handle, control);
        return widget ? widgetText(widget).toStdString() : std::string();
    };
    p.checkButton = [](void*, DialogHandle handle, int control, bool checked) {
        if (auto* button = qobject_cast<QAbstractButton*>(findControl(handle, control))) button->setChecked(checked);
    };
    p.isButtonChecked = [](void*, DialogHandle handle, int control) {
        auto* button = qobject_cast<QAbstractButton*>(findControl(handle, control));
        return button && button->isChecked();
    };
    p.enableControl = [](void*, DialogHandle handle, int control, bool enabled) {
        if (QWidget* widget = findControl(handle, control)) widget->setEnabled(enabled);
    };
}

void fillListOperations(Platform& p) {
    p.listClear = [](void*, DialogHandle handle, int control) {
        if (QListWidget* list = findList(handle, control)) list->clear();
    };
    p.listAdd = [](void*, DialogHandle handle, int control, const std::string& line) {
        if (QListWidget* list = findList(handle, control)) list->addItem(fromUtf8(line));
    };
    p.listSelect = [](void*, DialogHandle handle, int control, int index) {
        QListWidget* list = findList(handle, control);
        if (!list) return;
        list->clearSelection();
        // An index outside the list, such as -1, just leaves nothing selected.
        if (index >= 0 && index < list->count()) list->setCurrentRow(index);
    };
    p.listCount = [](void*, DialogHandle handle, int control) {
        QListWidget* list = findList(handle, control);
        return list ? list->count() : 0;
    };
    p.listIsSelected = [](void*, DialogHandle handle, int control, int index) {
        QListWidget* list = findList(handle, control);
        // The range is checked first because `item` returns null outside it.
        return list && index >= 0 && index < list->count() && list->item(index)->isSelected();
    };
    p.listLine = [](void*, DialogHandle handle, int control, int index) {
        QListWidget* list = findList(handle, control);
        if (!list || index < 0 || index >= list->count()) return std::string();
        // The line comes back with its tabs as it was added; the delegate splits it only for
        // drawing.
        return list->item(index)->text().toStdString();
    };
    p.listSetTabStops = [](void*, DialogHandle handle, int control, const std::vector<int>& stops) {
        QListWidget* list = findList(handle, control);
        // The delegate class has no Q_OBJECT macro, so `qobject_cast` cannot be used for it.
        auto* delegate = list ? dynamic_cast<TabStopDelegate*>(list->itemDelegate()) : nullptr;
        if (!delegate) return;
        delegate->stops = stops;
        // Changing the stops does not redraw anything by itself.
        list->viewport()->update();
    };
    p.setControlFont = [](void*, DialogHandle handle, int control, FontKind kind, int height, int width) {
        QWidget* widget = findControl(handle, control);
        if (!widget) return;
        widget->setFont(fontOfCells(kind, height, width));
        // The row height follows the font, so the list is fitted again, after the font is set.
        if (auto* list = qobject_cast<QListWidget*>(widget)) fitWholeRows(list);
    };
    p.startDialogTimer = [](void*, DialogHandle handle, int id, int milliseconds) {
        TemplateDialog* dialog = findDialog(handle);
        if (!dialog) return;
        // A reference into the map: the first use of an id creates a null entry, and the
        // assignment below stores the new timer in it.
        QTimer*& timer = dialog->timers[id];
        if (!timer) {
            timer = new QTimer(dialog);
            // Qt's default timers may be off by some percent; this type aims at millisecond
            // accuracy.
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, dialog,
                             [dialog, id] { dialog->send(DialogEventKind::timer, id); });
        }
        // Starting a timer that already runs restarts it with the new interval.
        timer->start(milliseconds);
    };
    p.stopDialogTimer = [](void*, DialogHandle handle, int id) {
        TemplateDialog* dialog = findDialog(handle);
        if (!dialog) return;
        auto found = dialog->timers.find(id);
        // The timer stays in the map for a later start; an id never started is ignored.
        if (found != dialog->timers.end()) found->second->stop();
    };
}

}  // namespace

// Replaces the inert defaults of the dialog operations and leaves the rest of the record as it is.
void fillDialogOperations(Platform& p) {
    p.runModalDialog = runModalDialog;
    p.openModelessDialog = openModelessDialog;
    p.closeDialog = closeDialog;
    fillControlOperations(p);
    fillListOperations(p);
}

void closeAllDialogs() {
    std::map<DialogHandle, QPointer<TemplateDialog>> open;
    // The table is emptied before any dialog is closed, so calls made meanwhile find no dialog and
    // cannot change the map being walked.
    open.swap(dialogs.open);
    for (auto& [handle, dialog] : open)
        if (dialog) {
            dialog->setProperty("closed", true);
            // Ending a modal dialog with -1 lets its `runModalDialog` return and delete it, so it
            // must not be deleted here. A modeless one has no such caller and is left to the event
            // loop.
            if (dialog->modalRun)
                dialog->done(-1);
            else
                dialog->deleteLater();
        }
}
