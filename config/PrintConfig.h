#pragma once

#include "config/TableConfig.h"

#include <QString>

// Settings of "Print.ini": what a print run puts on the page and where,
// held for the whole run. Margins are whole numbers in the unit UnitSystem
// names.
class TPrintConfig : public TTableConfig<TPrintConfig>
{
public:
    enum TUnitSystem { Millimeters = 0, Centimeters = 1, Inches = 2, ThousandthsOfInches = 3 };

    struct TValues
    {
        // [Options]
        bool Lines = false;
        bool Color = false;
        bool Syntax = false;
        bool Wordwrap = true;
        // [Templates]; empty means none.
        QString Header = QStringLiteral("$DATETIME$");
        QString Footer = QStringLiteral("$PAGENUM$/$PAGECOUNT$");
        // [Margins]
        int Top = 25;
        int Left = 15;
        int Right = 15;
        int Gutter = 0;
        int HeaderMargin = 15;
        int Bottom = 25;
        int FooterMargin = 15;
        int UnitSystem = Millimeters;
        bool Mirror = false;
        int LeftHFText = 2;
        int RightHFText = 2;
        int HInternal = 1;

        bool operator==(const TValues&) const = default;
    };

    static TValues Values;

    static constexpr char FileName[] = "Print.ini";
    static const std::span<const TIniSetting<TValues>> Settings;
    // Millimetres in one unit of `unitSystem`; an unknown one counts as millimetres.
    static double MillimetersPerUnit(int unitSystem);
};

inline TPrintConfig::TValues TPrintConfig::Values;
