#pragma once

#include <QDialog>

namespace qav {

/// The base of our dialogs: named, titled, and told once per showing that it is on the screen. It opens above
/// the windows that stay on top.
class Dialog : public QDialog {
public:
    Dialog(const QString& name, const QString& title, QWidget* parent);

    void setVisible(bool visible) override;

protected:
    /// Runs from the event loop after each showing, so it may take its time.
    virtual void activated() {}

    void showEvent(QShowEvent* event) override;

private:
    bool lifted_ = false; ///< on top only while others are
};

} // namespace qav
