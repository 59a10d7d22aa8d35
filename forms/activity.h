#pragma once
#include <QString>

class QObject;

namespace forms {

// The control an object belongs to, as the tests and the activity log name
// it: its object name, or its class; an object that is no widget, or a
// widget Qt named itself ("qt_..."), after its owner's name
// ("Timer1.QTimer", "Text2.qt_scrollarea_viewport").
QString controlName(const QObject *o);

// Whether an object is one of the caches with which Qt trims its fonts and
// pixmaps every few seconds: their timers are Qt's, not the program's.
bool qtHousekeeping(const QObject *o);

// When SUITE_ACTIVITY_LOG names a file, appends to it one line per paint,
// timer, posted event and pupil's key or button the program handles, as
// "Paint Label3": what a test outside the process counts to tell a window
// at rest. The programs this one starts keep no log. Without the variable
// nothing is watched.
void startActivityLog();

} // namespace forms
