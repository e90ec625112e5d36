// What the program's parts are known by outside the code: the identifiers of the menu commands,
// which the menu resource (win/lumvo1.rc) repeats as numbers, and the caption of the main window
// and of the program's message boxes.
#pragma once

constexpr int CMD_COPY_TO_CLIPBOARD = 40001;
constexpr int CMD_EXIT = 40002;
constexpr int CMD_FULL_VIEW = 40003;
constexpr int CMD_TOGGLE_SETPOINT = 40004;
constexpr int CMD_TOGGLE_OUTPUT = 40005;
constexpr int CMD_TOGGLE_ERROR = 40006;
constexpr int CMD_TOGGLE_CONTROL = 40007;
constexpr int CMD_ABOUT = 40008;

inline constexpr char kProgramCaption[] = "Lumvo1";
