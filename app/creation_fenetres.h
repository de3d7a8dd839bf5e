#pragma once

// Creates every window of the program once, main window first, in the fixed order.
void creer_fenetres();
