/*
 * Binds one button to each of the four jobs and opens the pick dialog for the tapped job as a
 * child of this one.
 */
#include "roster/summon/CLayerSummonJob.h"

#include "roster/summon/CLayerSummonPick.h"
#include "ui/layout/Buttons.h"

namespace kavo {
namespace {

constexpr int kPickTag = 23457;

}  // namespace

bool CLayerSummonJob::init() {
    buildScreen({.file = "summon/summon_sel_job.xml", .animLayer = "LayerSummonSelJob", .menuZ = 2});
    bindCloseButton(this, kBackButton);
    for (const Job job : {kJobShield, kJobSword, kJobStaff, kJobArrow}) {
        // The id is 10 plus the job's value, so the buttons in the XML have to be numbered in step
        // with Job.
        bindButton(
            this, kFirstJobButton + int{job}, [this, job] { onBtnSelJobClick(job); }, sound::kNone);
    }
    return true;
}

void CLayerSummonJob::onBtnSelJobClick(Job job) {
    addChild(CLayerSummonPick::create(job), 200, kPickTag);
}

}  // namespace kavo
