#pragma once

#include "directory/window/listing.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace qav {

class TreePane;

/// The "Data" tab: the sites or conventional frequencies, and beside them a trunked system's talkgroups.
class DataPage final : public QWidget {
public:
    /// `count` is where it says how much is ticked.
    explicit DataPage(QLabel& count);

    void display(std::shared_ptr<Listing> listing, bool with_talkgroups);

private:
    std::shared_ptr<Listing> listing_;
    TreePane* frequencies_;
    TreePane* talkgroups_;
    QLabel& count_;
};

} // namespace qav
