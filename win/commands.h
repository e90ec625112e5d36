// The menu commands of the main window: copy to the clipboard, exit, "100%", the four curve
// switches and the About box.
#pragma once

#include "model/chart_state.h"
#include "model/program_identifiers.h"
#include "win/windows_api.h"

inline constexpr char kAboutText[] =
    "Lumvo1 wersja 1.0\n Program do prezentacji danych z procesu regulacji";
// The copy command's boxes: this view has no picture that fits the memory (its paint could not
// record one, or its duplicate finds no room), or another program holds the clipboard open.
inline constexpr char kPictureTooLargeText[] =
    "Obraz tego widoku jest zbyt duży dla schowka: nie mieści się w pamięci programu. Mniejszy "
    "obraz da powiększenie fragmentu wykresu albo mniej przebiegów w menu Dane.";
inline constexpr char kClipboardBusyText[] =
    "Nie można skopiować wykresu: schowek jest zajęty przez inny program. Spróbuj ponownie.";

// WM_COMMAND: runs the command of the identifier in the low word of wParam, whatever the source;
// an identifier outside the menu's goes to the default procedure.
LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam, ChartState& chart);

// Offers the clipboard one CF_METAFILEPICT record: MM_TEXT, the client size and a duplicate of
// the picture of the last paint, so that the clipboard's copy and the program's picture each
// have one owner. Where there is no picture to hand on, or the clipboard cannot be had, a box
// says so and the clipboard keeps what it held.
void CopyChartToClipboard(HWND window, const ChartState& chart);
