// The main window's widgets: the screen picture between the menu and the
// status bar, and the status bar's parts. Qt's layout keeps the status bar
// along the bottom edge and the picture between it and the menu at every
// size, so a resize needs nothing from the shell.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "platform/platform.h"

// The frame buffer, wrapped (not copied) and drawn with sharp pixels,
// stretched over the whole widget or fitted with black borders.
class ScreenWidget : public QWidget {
public:
    explicit ScreenWidget(QWidget* parent);
    void setPicture(const QImage& picture);
    void setFit(ScreenFit fit);
    // Where the picture lies in the widget.
    QRect pictureArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture;
    ScreenFit fit = ScreenFit::stretch;
};

// Parts of the status bar ending at given pixel edges, the last one
// running to the right border; a part whose text needs more room in the
// font in use grows to fit it, pushing the next ones right. Narrower
// windows clip them.
class StatusParts : public QWidget {
public:
    StatusParts(QWidget* parent, const std::vector<int>& edges);
    void setPartText(int part, const QString& text);
    QString partText(int part) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The right edge of each part as drawn.
    std::vector<int> drawnEdges() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> edges;
    QStringList texts;
};

class MainWindow : public QMainWindow {
public:
    MainWindow();
    ScreenWidget* screenWidget;
    StatusParts* statusParts = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Files dropped on the window: tapes and listings (shell/open_files.h).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
