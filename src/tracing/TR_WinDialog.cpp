/*
 * Switches the dialog's animator flag and turns the clip's "ShowEffect" event into one delayed
 * sparkle per star.
 */
#include "tracing/TR_WinDialog.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "tracing/TR_CommonUtil.h"

void TR_WinDialog::Start() {
    // An animator assigned beforehand is kept, and its flag is not reset here.
    if (!WinDialogAnimator) {
        WinDialogAnimator = GetComponent<platform::Animator>();
        if (WinDialogAnimator) WinDialogAnimator->SetBool("Running", false);
    }
}

void TR_WinDialog::Show() {
    if (WinDialogAnimator) WinDialogAnimator->SetTrigger("Running");
}

void TR_WinDialog::Hide() {
    // Drops sparkles still waiting out their half second, so that none starts after the dialog is
    // hidden.
    CancelInvoke();
    if (WinDialogAnimator) WinDialogAnimator->SetBool("Running", false);
}

void TR_WinDialog::OnAnimationEvent(const std::string& name) {
    if (name != "ShowEffect") return;
    for (platform::GameObject* star : TR_CommonUtil::FindChildrenByTag(gameObject(), "Star"))
        ShowEffect(star);
}

void TR_WinDialog::ShowEffect(platform::GameObject* fadingStar) {
    if (!fadingStar) return;
    // The delayed call holds a Ref and tests it again, since the star may be destroyed during the
    // wait.
    platform::Ref<platform::GameObject> star = fadingStar;
    Invoke("ShowEffect", 0.5f, [star] {
        if (!star) return;
        if (platform::GameObject* effect = star->FindChild("Effect"))
            if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play();
    });
}
