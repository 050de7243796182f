// Answer: the answer panel: three tabs over the loaded answer pages; the page follows the
// progress flags so it always explains the next step.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class AnswerSub;
class ParentScene;

class Answer : public engine::Component {
public:
    static void Register();
    void Start() override;

    void SetScene(ParentScene* scene) { m_scene = scene; }
    // Places the loaded pages object under m_subParent and keeps its AnswerSub.
    void SetAnswerSub(engine::Object* sub);
    void DrawStart(int no);
    void OnTagClikc(int no);
    // DrawStart on the page of the current progress.
    void AnswerStart() { DrawStart(ProgressPage()); }

    // The page that explains the next step: before the clear a page of "Answer1" (0..15), after
    // it one of "Answer2" (0..3).
    static int ProgressPage();
    // The pages object's address for the current state of the game.
    static const char* PagesAddress();

    std::vector<engine::Object*> m_drawBG;
    engine::Object* m_subParent = nullptr;
    std::vector<engine::Text*> m_kindText;
    ParentScene* m_scene = nullptr;
    AnswerSub* m_answerSub = nullptr;
    int m_drawNo = 0;

private:
    void ShowTab(int no);
    int m_tab = 0;  // state for automation: the tab shown
};
