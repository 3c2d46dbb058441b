#include "qt/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionFrame>

#include "qt/dialogs.h"
#include "qt/keys.h"
#include "shell/main_window.h"
#include "shell/open_files.h"
#include "shell/presenter.h"

ScreenWidget::ScreenWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget, with black or with the picture, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);
}

void ScreenWidget::setPicture(const QImage& newPicture) {
    // Assigning a QImage shares its pixels. When it wraps an outside buffer, that buffer must stay
    // valid until another picture, or a null one, replaces it.
    picture = newPicture;
    update();
}

void ScreenWidget::setFit(ScreenFit newFit) {
    fit = newFit;
    update();
}

QRect ScreenWidget::pictureArea() const {
    WindowRect area = pictureRect(width(), height(), fit);
    return {area.x, area.y, area.width, area.height};
}

void ScreenWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = pictureArea();
    if (picture.isNull() || area != rect()) painter.fillRect(rect(), Qt::black);
    if (picture.isNull()) return;
    // Sharp pixels: no smoothing at any size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, picture);
}

// Every key is the machine's, Tab included; Alt combinations go on to the
// menu bar, and F10 opens its first menu.
bool ScreenWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            QMenuBar* bar = static_cast<QMainWindow*>(window())->menuBar();
            if (!key->isAutoRepeat() && bar->isVisible() && !bar->actions().isEmpty())
                bar->setActiveAction(bar->actions().first());
            return true;
        }
        if (handleKeyPress(key)) return true;
    } else if (event->type() == QEvent::KeyRelease) {
        handleKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void ScreenWidget::focusOutEvent(QFocusEvent* event) {
    forgetHeldKeys();
    QWidget::focusOutEvent(event);
}

StatusParts::StatusParts(QWidget* parent, const std::vector<int>& partEdges) : QWidget(parent), edges(partEdges) {
    // One text per edge, so that edges and texts can share an index in paintEvent.
    for (std::size_t part = 0; part < edges.size(); ++part) texts << QString();
    setMinimumWidth(0);
}

void StatusParts::setPartText(int part, const QString& text) {
    // Unchanged text returns early, which saves a repaint when the same status is set repeatedly.
    if (part < 0 || part >= texts.size() || texts[part] == text) return;
    texts[part] = text;
    update();
}

QString StatusParts::partText(int part) const { return part >= 0 && part < texts.size() ? texts[part] : QString(); }

std::vector<int> StatusParts::drawnEdges() const {
    std::vector<int> drawn;
    int left = 0;
    for (int part = 0; part < int(edges.size()); ++part) {
        // Room for the text between the frame and its margins (4 left, 2 right, 2 between parts).
        int needed = left + fontMetrics().horizontalAdvance(texts[part]) + 10;
        int right = edges[part] < 0 ? std::max(width(), left) : std::max(edges[part], needed);
        drawn.push_back(right);
        left = right;
    }
    return drawn;
}

QSize StatusParts::sizeHint() const { return {0, fontMetrics().height() + 6}; }

QSize StatusParts::minimumSizeHint() const { return sizeHint(); }

void StatusParts::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    std::vector<int> drawn = drawnEdges();
    int left = 0;
    for (int part = 0; part < int(edges.size()); ++part) {
        int right = drawn[part];
        QRect cell(left, 0, right - left - 2, height());
        if (cell.width() > 0) {
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.rect = cell;
            frame.lineWidth = 1;
            frame.state |= QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
            painter.drawText(cell.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                             texts[part]);
        }
        left = right;
    }
}

namespace {

// Alt pressed and released alone would put the menu bar in a keyboard mode
// that shows nothing and takes every key until a second Alt; Alt with a
// letter still opens its menu.
class NoAltAloneStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

MainWindow::MainWindow() {
    auto* menuStyle = new NoAltAloneStyle;
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    screenWidget = new ScreenWidget(this);
    setCentralWidget(screenWidget);
    screenWidget->setFocus();
    setAcceptDrops(true);
}

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (data)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    std::vector<std::string> paths;
    for (const QString& file : files) paths.push_back(file.toStdString());
    // After the drop has finished: a box may have to be shown.
    QMetaObject::invokeMethod(this, [paths] { openFiles(paths); }, Qt::QueuedConnection);
    activateWindow();
    screenWidget->setFocus();
}

// The close box, Alt+F4 and a requested close all come here: the close
// steps, then the end of the window (settings saved, tape written back).
void MainWindow::closeEvent(QCloseEvent* event) {
    onMainClose();
    event->accept();
    // Runs while the window and its widgets still exist; deleteLater below puts the deletion off
    // until control is back in the event loop, since this is still the window's own handler.
    onMainDestroy();
    closeAllDialogs();
    deleteLater();
}

void MainWindow::changeEvent(QEvent* event) {
    // Complements focusOutEvent of the picture: held keys are also dropped when the window as a
    // whole stops being active.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) forgetHeldKeys();
    QMainWindow::changeEvent(event);
}
