/*
 * Gives the client tests a sandbox with a running service and a client connected to it; the
 * derived fixture also logs in and then drops the recorded requests.
 */
#pragma once

#include "directory/client/directory_client.h"
#include "support/directory_service.h"
#include "support/sandbox.h"

namespace qav::test {

struct ClientTest : SandboxTest {
    using Service = DirectoryService;

    ServiceSetup setup_for(const QString& url, Milliseconds limit = 30s) const
    {
        return {url, "24681357", directory.path(), limit, limit};
    }

    const DirLogin account{Service::username, Service::password};
    Service service;
    DirectoryData data;
    // Declared last because its initialiser uses data and service.url(), and members are built in
    // order of declaration.
    DirectoryClient client{data, messages, setup_for(service.url())};
};

struct LoggedInClientTest : ClientTest {
    void SetUp() override
    {
        ASSERT_TRUE(client.INITSOAP(account));
        service.requests.clear();
    }

    void will_return(const QString& operation, const QString& content)
    {
        service.scripted[operation] = Service::answer(operation, content);
    }
};

} // namespace qav::test
