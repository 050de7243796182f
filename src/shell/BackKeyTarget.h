// BackKeyTarget: what answers the back key (Escape on the desktop, the back button on a phone). The
// scene controllers do; the root controller hands the key to the current scene through this alone.
#pragma once

class BackKeyTarget {
public:
    virtual ~BackKeyTarget() = default;
    virtual void OnBackKey() = 0;
};
