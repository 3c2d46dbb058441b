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

// The frame buffer, wrapped (not copied) and stretched over the whole
// widget with sharp pixels.
class ScreenWidget : public QWidget {
public:
    explicit ScreenWidget(QWidget* parent);
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture;
};

// Parts of the status bar ending at given pixel edges, the last one
// running to the right border; narrower windows clip them.
class StatusParts : public QWidget {
public:
    StatusParts(QWidget* parent, const std::vector<int>& edges);
    void setPartText(int part, const QString& text);
    QString partText(int part) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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
};
