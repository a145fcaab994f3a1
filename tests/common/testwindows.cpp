/*
 * Keeps one window table for the whole process, made on first use.
 */
#include "testwindows.h"

WindowTable& windows()
{
    static WindowTable table;
    return table;
}
