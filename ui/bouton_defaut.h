#pragma once
// The default button a window draws: Return and Enter press it, as in a dialog.

class QCalendarWidget;
class QPushButton;

// Makes `bouton` the default button of its window (drawn as such). In a
// window that is not a dialog, Return and Enter (the keypad's too) that reach
// the window unused press it, while it is visible and enabled, as a dialog
// does: a multi-line field, a grid cell being edited or any widget that uses
// the key keeps it. On another push button that has the focus, they press
// that button instead. A dialog already does all this itself.
void bouton_par_defaut(QPushButton* bouton);

// Return and Enter on the calendar go on to its window once the calendar has
// taken its date (one being typed in it included): on its own the calendar
// only reports the date, which keeps the key from the window's default button.
void entree_calendrier_vers_fenetre(QCalendarWidget* calendrier);
