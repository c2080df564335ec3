/*
 * Shows the sign-in days and the gift rows, and pays the keys of a claimed day. Init() adds the
 * rows and fills the day list, where RenderListItem() marks the claimed days; updateState() then
 * settles the others, at most one of them claimable. A tap on that day keeps it in two fields and
 * asks for a video, and GetKeys() reads those fields when it is called back, stores the claim and
 * adds the keys.
 */
#include "rewards/everyday_reward_layer.h"

#include <algorithm>

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/day_helper.h"
#include "core/language.h"
#include "core/layer_helper.h"
#include "core/notice_pop.h"
#include "core/prefs.h"
#include "core/sound_controller.h"
#include "design/BtnBack.h"
#include "design/BtnKeyNum.h"
#include "flow/main_layer.h"
#include "flow/wiring.h"
#include "rewards/everyday_item.h"
#include "rewards/key_gift_row.h"
#include "rewards/new_user_gift_row.h"
#include "rewards/task_gift_row.h"

namespace {

using DayState = UI_everydayItem::State;

// The cast is to a reference, so an item of another type throws std::bad_cast instead of giving
// null.
UI_everydayItem& asDay(ui::Object& item) {
    return dynamic_cast<UI_everydayItem&>(item);
}

}  // namespace

void UI_EverydayRewardLayer::Init() {
    flow::followKeys(*this, [this] { MyPlayer_playerKeysChangeEventHandler(); });

    m_n125->onClick.add([this] { goBack(); });
    flow::onPress(*m_n103, LayerHelper::ShowShopLayer);
    m_c1->setPage(flow::languagePage());

    ConfigTaskReward();

    m_n124->itemRenderer = RenderListItem;
    m_n124->setItemCount(DayHelper::dayCount);
    m_n124->onClickItem.add([this](ui::Event& event) { onClickItem(event); });
    // Comes after the item count, because it reaches the days as children of the list.
    updateState();
}

void UI_EverydayRewardLayer::MyPlayer_playerKeysChangeEventHandler() {
    m_n103->m_n4->setText(std::to_string(AppConfig::myPlayer.keys()));
}

void UI_EverydayRewardLayer::goBack() {
    adController::instance->request_intel("dp_sign2main_ins");
    playSound("clickbtn");
    setTimer("back", flow::leaveDelaySeconds, [] {
        UI_MainLayer::Instance->m_t0->play();
        analyticsController::instance->LogEventSameParam("game_sign_back");
    });
}

void UI_EverydayRewardLayer::ConfigTaskReward() {
    // Claiming that gift sets the flag to 1, so the row is not built again on a later launch.
    if (Prefs::isNewUserGiftGet() == 0) {
        m_n157->addChild(UI_xinshoulibaoComp::CreateInstance()->Init());
    }
    m_n157->addChild(UI_yaoshilibaoComp::CreateInstance()->Init());

    for (const TaskState& state : AppConfig::taskStateList) {
        // A save may hold tasks that this table, or this set of levels, does not have.
        const TaskInfoProperty* task = getbyTaskid(state.taskid);
        if (!state.isFinished && task && levelOfTask(state.taskid)) {
            m_n157->addChild(UI_jianglilibaoComp::CreateInstance()->Init(
                task->taskContent, task->rewardKey, state.taskid));
        }
    }
}

const TaskInfoProperty* UI_EverydayRewardLayer::getbyTaskid(const std::string& taskid) {
    const auto& tasks = AppConfig::taskInfoPropertyList;
    // Searching from the back makes the first match the last row with that id. The result points
    // into the table itself, so it is good only while the table stays unchanged.
    const auto last = std::find_if(tasks.rbegin(), tasks.rend(),
                                   [&](const auto& task) { return task.taskid == taskid; });
    return last == tasks.rend() ? nullptr : &*last;
}

void UI_EverydayRewardLayer::RenderListItem(int index, ui::Component& item) {
    UI_everydayItem& day = asDay(item);
    // The table needs a row for each day of the list: at() throws on an index past its end.
    day.setItem(index, AppConfig::everyDayPropertyList.at(index).daykey);
    for (const Daylabel& label : DayHelper::daylabellist) {
        if (label.dayindex == index && label.ischecked) {
            day.setState(DayState::Claimed);
        }
    }
}

void UI_EverydayRewardLayer::updateState() {
    const auto& labels = DayHelper::daylabellist;
    // Ends as the highest checked index plus one, which is also the index of the next day to
    // claim: with 0, 1 and 2 checked it is 3.
    biggestday = 0;
    for (int index = 0; index < DayHelper::dayCount; ++index) {
        if (labels.at(index).ischecked) {
            biggestday = index + 1;
        }
    }

    const bool isNewDay = DayHelper::aNewDay();
    for (int index = 0; index < DayHelper::dayCount; ++index) {
        if (!labels.at(index).ischecked) {
            // With three days claimed, index 3 becomes Claimable on a new day and later ones
            // Locked. Once the last day is claimed, biggestday equals dayCount and no index
            // matches it.
            const bool isDue = isNewDay && index == biggestday;
            asDay(m_n124->childAt(index)).setState(isDue ? DayState::Claimable : DayState::Locked);
        }
    }
    // The list is taller than its window, and the next day is what the player came for.
    m_n124->scrollToView(std::min(biggestday, DayHelper::dayCount - 1));
}

void UI_EverydayRewardLayer::onClickItem(const ui::Event& event) {
    UI_everydayItem& day = asDay(*event.data);
    const int index = m_n124->childIndex(day);
    AppConfig::Log(std::to_string(index));
    if (day.state() != DayState::Claimable) {
        return;
    }
    playSound("clickbtn");
    // The reward comes through a callback, so the tapped day is kept for GetKeys() to mark and
    // pay.
    uI_verydayItemTemp = &day;
    _indexday = index;
    adController::instance->request_video(owner().guard([this] { GetKeys(); }), "");
}

// The mark and the keys are written in one frame, so they reach the disk together.
void UI_EverydayRewardLayer::GetKeys() {
    playSound("getcoin");
    // From here on onClickItem() turns away further taps on this day.
    uI_verydayItemTemp->setState(DayState::Claimed);
    DayHelper::daylabellist.at(_indexday).ischecked = true;
    DayHelper::storeDays();
    DayHelper::storeSignInTime();

    const std::string keys = std::to_string(uI_verydayItemTemp->_keynum);
    UI_noticepop::CreateInstance()->showContent(
        translated("Sign in to get" + keys + " keys", "签到获得" + keys + "把钥匙"));
    AppConfig::addKeys(uI_verydayItemTemp->_keynum);
}

template struct ui::Binding<UI_EverydayRewardLayer>;
