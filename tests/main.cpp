#include "platform/text_file.h"
#include "support/isolation.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qav::fail_writes_past_the_size_limit(); // as the program does at its start
    testing::InitGoogleMock(&argc, argv);
    const qav::test::Isolation isolation;
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
