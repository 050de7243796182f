// What the scene base needs of the house banner on "MyBannerCanvas"; the network layer's
// MyBanner derives from it.
#pragma once

#include <string>

#include "engine/Component.h"

class MyBannerBase : public engine::Component {
public:
    virtual void InitPos(float width, float height) = 0;
    virtual void StartBanner(const std::string& htmlId, bool google, bool debug) = 0;
    virtual void StopBanner() = 0;
    virtual bool IsStop() const = 0;
    virtual bool IsSuccess() const = 0;
};
