/*
 * Checks what the directory client takes from its surroundings, namely settings, the stored
 * password, the work folder and the log file, and how it formats text for display. Most tests
 * write a value through one function and read it back through another, so that the stored form is
 * checked as well. The sandbox supplies the secrets and messages they use.
 */
#include "directory/client/display_text.h"
#include "directory/client/host.h"
#include "directory/client/service_setup.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "support/directory_service.h"
#include "support/sandbox.h"

#include <QDir>
#include <QRegularExpression>

namespace qav::test {
namespace {

using testing::ElementsAre;

const QString key = R"(Software\Vorel\Lookr\settings)";

using DirectoryHost = SandboxTest;

TEST_F(DirectoryHost, KeepsSettingsUnderItsOwnKey)
{
    EXPECT_EQ(GetRRSetting("tag", " Leave Untagged"), " Leave Untagged");
    SaveRRSetting("tag", " 123 ");
    // The leading blank is dropped and an x is put after the trailing one. Reading takes the x off
    // again, so "123 " comes back, while a default is returned untouched.
    EXPECT_EQ(RegReadValue(key, "tag"), "123 x");
    EXPECT_EQ(GetRRSetting("tag", "other"), "123 ");
}

TEST_F(DirectoryHost, KeepsThePasswordOutOfThePlainSettings)
{
    RegWriteValue(key, "pass", "oldx");
    // The first read removes the x and moves the password out of the plain settings. The second
    // read can therefore find it only in secrets.
    EXPECT_EQ(stored_directory_password(secrets), "old");
    EXPECT_EQ(GetRRSetting("pass"), "");
    EXPECT_EQ(stored_directory_password(secrets), "old");

    store_directory_password(secrets, "new");
    EXPECT_EQ(GetRRSetting("pass"), "");
    EXPECT_THAT(secrets.stored.values(), ElementsAre("new"));
}

TEST_F(DirectoryHost, TakesTheAddressAndTheKeyFromTheSettings)
{
    const ServiceSetup usual = ServiceSetup::stored();
    EXPECT_EQ(usual.service_url, "https://api.radioreference.com/soap2/");
    EXPECT_EQ(usual.app_key, "47092658");
    EXPECT_EQ(usual.work_folder, qEnvironmentVariable("XDG_DATA_HOME") + "/Vorelsoap/QAV8");
    EXPECT_TRUE(QDir(usual.work_folder).exists());

    const DirectoryService service;
    // Once this has run, stored() returns the address of the test service instead of the usual
    // one.
    service.advertise();
    SaveRRSetting("app_key", "12");
    EXPECT_EQ(ServiceSetup::stored().service_url, service.url());
    EXPECT_EQ(ServiceSetup::stored().app_key, "12");
}

TEST_F(DirectoryHost, DeletesTheLogAndSaysSoEvenIfThereIsNone)
{
    const QDir documents(SpecialFolderPath(SpecialFolder::documents));
    ASSERT_TRUE(documents.mkpath(".") && write_file(documents.filePath("soaplog.txt"), "log"));
    delete_soap_log(messages);
    EXPECT_FALSE(documents.exists("soaplog.txt"));
    delete_soap_log(messages);
    EXPECT_THAT(messages.texts(), ElementsAre("Log file deleted.", "Log file deleted."));
}

TEST_F(DirectoryHost, WritesAMacAddressAsSixPairs)
{
    EXPECT_EQ(FormatMAC(QByteArray::fromHex("001a2b3c4d5e6f70")), "00-1A-2B-3C-4D-5E");
    // Eight bytes are cut to six, and a single byte is filled up with zeros.
    EXPECT_EQ(FormatMAC("\xff"), "FF-00-00-00-00-00");
    // The pattern also accepts an empty string, since a machine may have no address to report.
    EXPECT_TRUE(GetMACAddress().contains(QRegularExpression("^([0-9A-F]{2}(-[0-9A-F]{2}){5})?$")));
}

TEST(DirectoryDisplayText, HasAFixedWidth)
{
    // Extra decimals are cut, not rounded: 851.01259 gives 0851.0125. The text stays nine
    // characters long, so 10250.125 has one decimal fewer.
    const std::pair<double, QString> frequencies[] = {{851.0125, "0851.0125"}, {145.5, "0145.5000"},
                                                      {1296, "1296.0000"},     {851.01259, "0851.0125"},
                                                      {0.5, "0000.5000"},      {10250.125, "10250.125"}};
    for (const auto& [mhz, text] : frequencies)
        EXPECT_EQ(FormatFrequencyText(mhz), text);

    // The width is 12. ROADS leaves 7 blanks, 4 before and 3 after, so an odd one goes in front. A
    // longer tag is not cut.
    const std::pair<QString, QString> tags[] = {{"", "            "},
                                                {"ROADS", "    ROADS   "},
                                                {"FIRE DISP 1", " FIRE DISP 1"},
                                                {"FIRE DISPATCH 1", "FIRE DISPATCH 1"}};
    for (const auto& [tag, centred] : tags)
        EXPECT_EQ(CentrePad(tag), centred);
}

} // namespace
} // namespace qav::test
