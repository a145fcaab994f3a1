// No key may serve two menu items of one window.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMap>
#include <QKeySequence>
#include <QStringList>

// Gathers the object names of the actions behind each key and expects one name per key. Names are
// compared, not pointers, so an action that is listed twice still counts once.
template <class Actions>
void expectNoKeyTwice(const Actions& actions)
{
    QMap<QKeySequence, QStringList> users;
    for (const QAction* action : actions)
        for (const QKeySequence& sequence : action->shortcuts())
            if (!users[sequence].contains(action->objectName()))
                users[sequence] << action->objectName();
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toString().toStdString() << ": "
                                       << it.value().join(", ").toStdString();
}
