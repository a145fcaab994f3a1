// What every start of the program does around its application object, shared
// by main() and the start-up timing.
#pragma once

// Before the application object exists.
void prepareProgramStart();

// Once it exists: the program's name set and its windows created, the main
// window not yet shown.
void startProgram();
