#pragma once

#include "directory/window/browser.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace qav {

class ChoiceBox;

/// The upper part of the import window: the account, and the way from a country to a system or agency.
class LocationPanel final : public QWidget {
    Q_OBJECT

public:
    /// `zip_code` fills the ZIP box, and follows it at each log-in and look-up.
    LocationPanel(DirectoryBrowser& browser, const DirLogin& login, QString& zip_code);

    DirLogin login() const;
    void log_in();
    void display();

signals:
    void log_in_ended();
    void caption_right_clicked();

private:
    QLabel* caption(const QString& name, const QString& text, QWidget* buddy = nullptr);
    QLayout* account_row();
    QLayout* zip_row();
    QWidget* view_options();
    void look_up_zip();

    DirectoryBrowser& browser_;
    QString& zip_code_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* zip_;
    QLabel* expiry_;
    QLabel* city_;
    QLabel* latitude_;
    QLabel* longitude_;
    ChoiceBox* countries_;
    ChoiceBox* states_;
    ChoiceBox* counties_;
    ChoiceBox* systems_;
    QLabel* system_caption_;
    QPushButton* county_page_;
    QPushButton* system_page_;
    QButtonGroup* views_;
};

} // namespace qav
