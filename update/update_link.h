#pragma once
// The installer's address that the about window's update offer hands to the
// update window. Empty until the user accepts an offer; it outlives both windows.
#include <QString>

extern QString UpdateLink;
