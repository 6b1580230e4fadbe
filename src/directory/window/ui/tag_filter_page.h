#pragma once

#include "directory/window/browser.h"

#include <QWidget>

#include <map>

class QPushButton;

namespace qav {

/// The "Service Tags" tab: a button for each tag, coloured by its marks.
class TagFilterPage final : public QWidget {
public:
    explicit TagFilterPage(DirectoryBrowser& browser);

    void display();

private:
    QPushButton* changing_button(const QString& name, const QString& caption, std::function<void()> change);

    TagFilters& filters_;
    std::map<int, QPushButton*> tag_buttons_;
};

} // namespace qav
