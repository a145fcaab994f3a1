// The image browser's start page when "bin/psttrt.fle" names none: the
// program's own manual, a local file in the program folder.
#pragma once

#include <QString>

QString defaultStartAddress();
