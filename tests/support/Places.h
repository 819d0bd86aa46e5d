// Where the window's 35 controls sit, in the order the window creates them.
#ifndef MUMPSEX_TESTS_PLACES_H
#define MUMPSEX_TESTS_PLACES_H

// A constant table pairs each control's name with its rectangle, the names being those of the
// form's members that FormFixture.h reaches. Left and top give a corner, so a right edge is left +
// width.
struct Place {
  const char* name;
  int left, top, width, height;
};

// Rows follow creation order, not the layout, so controls side by side are found by equal top:
// Btn1, Edit1 and SpinEdit7 share 80. Both labels end at 65, 32 + 33 and 20 + 45, which leaves 7
// before the boxes at 72.
inline constexpr Place kPlaces[] = {
    {"Label1", 32, 20, 33, 13},       {"Label2", 20, 52, 45, 13},
    {"Input", 72, 16, 265, 21},       {"Btn1", 16, 80, 75, 25},
    {"SpinEdit1", 160, 120, 42, 22},  {"BitBtn1", 16, 160, 75, 25},
    {"SpinEdit2", 104, 160, 42, 22},  {"BitBtn2", 16, 200, 75, 25},
    {"BitBtn3", 16, 240, 75, 25},     {"BitBtn4", 16, 120, 75, 25},
    {"BitBtn5", 16, 280, 75, 25},     {"BitBtn6", 256, 200, 75, 25},
    {"SpinEdit4", 344, 200, 42, 22},  {"BitBtn7", 256, 240, 75, 25},
    {"SpinEdit5", 344, 240, 42, 22},  {"BitBtn8", 256, 280, 75, 25},
    {"Edit8", 344, 280, 81, 21},      {"SpinEdit7", 160, 80, 42, 22},
    {"Edit10", 440, 280, 81, 21},     {"Output", 72, 48, 265, 21},
    {"Edit1", 104, 80, 41, 21},       {"Edit2", 104, 120, 41, 21},
    {"Edit3", 104, 240, 41, 21},      {"Edit4", 104, 280, 41, 21},
    {"BitBtn9", 256, 80, 75, 25},     {"SpinEdit3", 400, 120, 42, 22},
    {"BitBtn10", 256, 120, 75, 25},   {"SpinEdit6", 400, 80, 42, 22},
    {"Edit5", 344, 80, 41, 21},       {"Edit6", 344, 120, 41, 21},
    {"SpinEdit8", 456, 80, 42, 22},   {"SpinEdit9", 456, 120, 42, 22},
    {"BitBtn11", 256, 160, 75, 25},   {"SpinEdit10", 344, 160, 42, 22},
    {"SpinEdit11", 400, 160, 42, 22},
};

#endif  // MUMPSEX_TESTS_PLACES_H
