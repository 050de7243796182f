/*
 * Sets the flags of a request that is starting and clears old errors and stops; networks 1 and 3
 * call these before their SDK.
 */
#include "net/ads/AdSubClass.h"

void AdSubClass::BannerStart() {
    m_bannerSuccess = true;
    m_bannerMove = 1;
    m_bannerStop = false;
}

void AdSubClass::TopBannerStart() {
    m_bannerTopSuccess = true;
    m_bannerTopMove = 1;
    m_bannerTopStop = false;
}

void AdSubClass::RewardStart() {
    m_rewardMove = 1;
    m_rewardSuccess = false;
    m_rewardError = false;
}

void AdSubClass::InterStart() {
    m_interError = false;
    m_interMove = 1;
}
