/*
 * Switches a dialog and its white veil on and off through animator parameters. Start fills in only
 * the animators not yet assigned, and Show and Hide skip whichever is still absent, though visible
 * changes regardless.
 */
#include "tracing/TR_Dialog.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"

void TR_Dialog::Start() {
    if (!animator) animator = GetComponent<platform::Animator>();
    if (!whiteAreaAnimator && scene())
        if (platform::GameObject* white = scene()->Find("WhiteArea"))
            whiteAreaAnimator = white->GetComponent<platform::Animator>();
}

void TR_Dialog::Show() {
    visible = true;
    if (whiteAreaAnimator) whiteAreaAnimator->SetTrigger("Running");
    if (animator) {
        // The opposite parameter is cleared first, so Off from an earlier Hide does not stand
        // beside On.
        animator->SetBool("Off", false);
        animator->SetTrigger("On");
    }
}

void TR_Dialog::Hide() {
    visible = false;
    if (whiteAreaAnimator) whiteAreaAnimator->SetBool("Running", false);
    if (animator) {
        animator->SetBool("On", false);
        animator->SetTrigger("Off");
    }
}
