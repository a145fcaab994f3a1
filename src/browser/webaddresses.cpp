/*
 * Keeps one changeable set of addresses, built on first use and shared by all callers.
 */
#include "browser/webaddresses.h"

#include "browser/startpage.h"

WebAddresses& webAddresses()
{
    static WebAddresses addresses;
    return addresses;
}

QString defaultHomeAddress()
{
    const QString& home = webAddresses().homePage;
    return home.isEmpty() ? defaultStartAddress() : home;
}
