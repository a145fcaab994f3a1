// The addresses the browser's title commands and its update check use, kept
// in one place so that a build for another site, or a test, can set them.
#pragma once

#include <QString>

struct WebAddresses {
    // Pages at this origin (scheme, host and port) may steer the program
    // through their titles; pages anywhere else may not.
    QString makerOrigin = QStringLiteral("https://www.quillmoor.example");
    // Empty: the manual's contents page in the program folder.
    QString homePage;
    QString updatePage = QStringLiteral("https://www.quillmoor.example/update/version.html");
    QString newVersionPage = QStringLiteral("https://www.quillmoor.example/update/");
    // A page whose title names this address is replaced by the web-log page.
    // Empty matches no title.
    QString searchEngine;
    QString webLogPage = QStringLiteral("https://www.quillmoor.example/weblog/");
    // The update check gives up on a page that has not loaded by then.
    int updateLimitMs = 20000;
};

// The addresses in use; tests change them and put them back.
WebAddresses& webAddresses();

// The home page used until the user saves one.
QString defaultHomeAddress();
