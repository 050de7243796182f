// QueNumberImage: a non-negative number drawn with one picture per digit, laid out right to left
// from the ones digit, with optional leading zeros, equal widths, a gap and an alignment.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
}

class QueNumberImage : public engine::Component {
public:
    static void Register();
    enum QueNumberImageClassDefine : int {
        QUE_NUMBER_IMAGE_ALIGN_LEF = 0,
        QUE_NUMBER_IMAGE_ALIGN_CENTER = 1,
        QUE_NUMBER_IMAGE_ALIGN_RIGHT = 2,
    };
    static constexpr int MAX_DIGITS = 9;  // the largest number fits in 32 bits

    void Start() override;
    void Update(float dt) override;
    void Init();
    void SetNumber(int num);
    void SetNumberOp(int num) { SetNumber(num); }

    engine::Object* m_numberTemplate = nullptr;
    int m_maxDigits = 1;
    QueNumberImageClassDefine m_Align = QUE_NUMBER_IMAGE_ALIGN_LEF;
    int m_space = 0;
    bool m_Zero = false;
    bool m_widthUnify = false;
    float m_alpha = 1;

    float m_maxWidth = 0;
    int m_maxNum = 0;
    bool m_init = false;
    std::vector<engine::Object*> m_numObjList;
    std::vector<engine::Object*> m_numTemplateList;

private:
    int m_number = 0;
};
