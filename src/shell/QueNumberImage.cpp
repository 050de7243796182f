/*
 * Builds one picture object per decimal place by cloning the digit "0", then shows a number by
 * giving each place the sprite and size of its digit. Place 0 is the ones digit, and both the
 * object list and the layout run from there to the left. Init builds the places once, on Start or
 * on the first SetNumber, and Update only keeps their opacity in step with m_alpha.
 */
#include "shell/QueNumberImage.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneData.h"
#include "engine/ui/Image.h"

void QueNumberImage::Start() {
    if (!m_init) Init();
}

void QueNumberImage::Init() {
    // Set first because Init ends in SetNumber, which would otherwise call Init again without end.
    m_init = true;
    m_numTemplateList.clear();
    m_numObjList.clear();
    m_maxWidth = 0;
    m_maxNum = 0;
    for (int v = 0; v <= 9; ++v) {
        engine::Object* d = m_numberTemplate ? m_numberTemplate->Find(std::to_string(v)) : nullptr;
        // Missing digits are stored as null, so the list has ten entries and a digit is its own
        // index.
        m_numTemplateList.push_back(d);
        if (d && d->Size().x > m_maxWidth) m_maxWidth = d->Size().x;
    }
    // Without a "0" there is nothing to clone: no places exist, m_maxNum stays 0, and later
    // numbers are clamped to 0 and draw nothing.
    if (!m_numTemplateList[0]) {
        engine::Log("QueNumberImage on " + GetObject()->Path() + ": no digit pictures \"0\" to \"9\"");
        return;
    }
    int digits = std::clamp(m_maxDigits, 0, MAX_DIGITS);
    for (int k = 0; k < digits; ++k) {
        // Grows to 9, 99, 999 with the places, ending at 999999999 for nine digits, which an int
        // still holds.
        m_maxNum = m_maxNum * 10 + 9;
        std::unique_ptr<engine::Object> copy = engine::Clone(*m_numTemplateList[0]);
        copy->SetLocalPosition({0, 0});
        copy->SetLocalRotation(0);
        copy->SetLocalScale({1, 1});
        copy->SetActive(false);
        // Taken before the move, which leaves copy empty. The scene, or this object when it has no
        // scene, then owns the clone, and m_numObjList only refers to it.
        engine::Object* raw = copy.get();
        if (engine::Scene* scene = GetObject()->GetScene()) {
            scene->AddRoot(std::move(copy));
            raw->SetParent(GetObject());
        } else {
            engine::ObjectAccess::Adopt(*GetObject(), std::move(copy));
        }
        m_numObjList.push_back(raw);
    }
    SetNumber(m_number);
}

void QueNumberImage::SetNumber(int num) {
    if (!m_init) Init();
    // Negative numbers show as 0, and 1234 in three places shows 999, not its last digits.
    int n = std::clamp(num, 0, m_maxNum);
    m_number = n;
    float total = 0;
    int shownCount = 0;
    std::vector<bool> shown(m_numObjList.size(), false);
    for (size_t k = 0; k < m_numObjList.size(); ++k) {
        int d = n % 10;
        // Tested before the division. For 50 in three places, n is 50, 5 and 0: the first two are
        // shown and the third only with m_Zero. The k == 0 case keeps a plain 0 visible.
        shown[k] = n > 0 || k == 0 || m_Zero;
        n /= 10;
        engine::Object* obj = m_numObjList[k];
        engine::Object* pic = m_numTemplateList[size_t(d)];
        if (!shown[k] || !pic) {
            obj->SetActive(false);
            shown[k] = false;
            continue;
        }
        auto* img = obj->GetComponent<engine::Image>();
        auto* picImg = pic->GetComponent<engine::Image>();
        if (img && picImg) {
            img->m_sprite = picImg->m_sprite;
            img->m_color.a = m_alpha;
        }
        obj->SetSize(pic->Size());
        total += m_widthUnify ? m_maxWidth : pic->Size().x;
        if (shownCount > 0) total += float(m_space);
        ++shownCount;
        obj->SetActive(true);
    }
    // total becomes the right edge of the ones digit. Two digits 20 wide with a gap of 4 make 44:
    // left alignment starts at 44 and places them at 34 and 10, centring starts at 22 and gives 12
    // and -12, right alignment starts at 0 and gives -10 and -34.
    if (m_Align == QUE_NUMBER_IMAGE_ALIGN_CENTER) total *= 0.5f;
    else if (m_Align == QUE_NUMBER_IMAGE_ALIGN_RIGHT) total = 0;
    float x = total;
    for (size_t k = 0; k < m_numObjList.size() && shown[k]; ++k) {
        engine::Object* obj = m_numObjList[k];
        float w = m_widthUnify ? m_maxWidth : obj->Size().x;
        obj->SetLocalPosition({x - w / 2, 0});
        x -= w + float(m_space);
    }
}

// Lets m_alpha change without a new SetNumber. Places are visited from the ones digit and the loop
// ends at the first inactive one.
void QueNumberImage::Update(float) {
    for (engine::Object* obj : m_numObjList) {
        if (!obj->ActiveSelf()) break;
        if (auto* img = obj->GetComponent<engine::Image>(); img && img->m_color.a != m_alpha) img->m_color.a = m_alpha;
    }
}

void QueNumberImage::Register() {
    engine::Registry::Get()
        .Register<QueNumberImage>("QueNumberImage")
        .Field("numberTemplate", &QueNumberImage::m_numberTemplate)
        .Field("maxDigits", &QueNumberImage::m_maxDigits)
        .Field("align", &QueNumberImage::m_Align)
        .Field("space", &QueNumberImage::m_space)
        .Field("zero", &QueNumberImage::m_Zero)
        .Field("widthUnify", &QueNumberImage::m_widthUnify)
        .Field("alpha", &QueNumberImage::m_alpha)
        .State("m_number", &QueNumberImage::m_number)
        .Op("SetNumber", &QueNumberImage::SetNumberOp);
}
