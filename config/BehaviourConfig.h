#pragma once

// Settings of "Behaviour.ini", held for the whole run.
class TBehaviourConfig
{
public:
    TBehaviourConfig() = delete;

    struct TValues
    {
        // [Behaviour]
        bool ReuseInstance = true;
        bool FirstRun = true;
        bool NewEditorFromClipboard = true;
    };

    static TValues Values;

    static void ResetToDefaults() { Values = TValues(); }
};

inline TBehaviourConfig::TValues TBehaviourConfig::Values;
