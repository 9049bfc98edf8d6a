/*
 * Builds the fixture on which the screen tests run the real flow controller without artwork or
 * level files. Bare panels are made first, then the controllers are assembled on an inactive
 * object, wired to the panels and switched on, and last the level list is filled. Tests then call
 * the controllers directly and let time pass through the world, whose stored progress and scene
 * they share.
 */
#pragma once
#include "support/ProgressWorld.h"

#include "content/Level.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "screens/UIDiscoverNewMonsterController.h"
#include "screens/UIPanelSplash.h"
#include "screens/UIScreenTransitionEffect.h"
#include "services/Analitics.h"
#include "services/AudioController.h"
#include "tutorial/TutorialController.h"

#include <memory>
#include <string>

// The screen flow over a small canvas of empty panels, with a level play controller that holds a few
// levels in memory and plays none of them.
class FlowWorld {
public:
    // The order in which panels are made is their starting draw order, later ones in front. No
    // panel is switched off here: the flow does that at start, leaving only the splash active.
    explicit FlowWorld(int levels = 5) {
        platform::Scene& scene = world.scene();
        canvas = scene.createObject("Canvas");
        splash = panel("SplashPanel");
        splash->AddComponent<UIPanelSplash>();
        map = panel("MapPanel");
        game = panel("GamePanel");
        settings = panel("SettingsPopup");
        profiles = panel("SelectProfilePopup");
        miniGames = panel("MiniGamePopup");
        status = panel("MonsterStatusPopup");
        discover = panel("DiscoverNewFriendsPanel");
        discoverScreen = discover->AddComponent<UIDiscoverNewMonsterController>();
        pause = panel("PausePopup");
        selection = panel("MonsterSelectionPanel");
        levelEnd = panel("LevelEndPopup");
        confirmation = panel("ConfirmationPopup")->AddComponent<UIConfirmationPopup>();
        effect = panel("ScreenTransitionEffect");
        effect->AddComponent<UIScreenTransitionEffect>();

        // Woken together once every field is in place, as a scene loads.
        auto holder = platform::GameObject::create("Controllers");
        holder->SetActive(false);
        play = holder->AddComponent<GameplayController>();
        // Without this the controller would load levels by itself at start, in place of the empty
        // ones put in below.
        play->LoadLevelsOnStart = false;
        play->NumOfLevels = levels;
        tutorial = holder->AddComponent<TutorialController>();
        holder->AddComponent<Analitics>();
        holder->AddComponent<AudioController>();
        flow = holder->AddComponent<UIController>();
        flow->SplashPanel = splash;
        flow->MapPanel = map;
        flow->GamePanel = game;
        flow->SettingsPopup = settings;
        flow->SelectProfilePopup = profiles;
        flow->MiniGamePopup = miniGames;
        flow->MonsterStatusPopup = status;
        flow->DiscoverNewFriendsPanel = discover;
        flow->PausePopup = pause;
        flow->ConfirmationPopup = confirmation;
        flow->MonsterSelectionPanel = selection;
        flow->LevelEndPopup = levelEnd;
        flow->ScreenTransitionEffect = effect;
        // The scene takes ownership and leaves holder empty, so from here on the object is reached
        // through the returned pointer.
        controllers = scene.add(std::move(holder));
        controllers->SetActive(true);
        // Slots are assigned by index without a resize, so the list must already have room for
        // `levels` entries. Each slot gets its own Level, so a monster set on one does not appear
        // in the others.
        for (int i = 0; i < levels; ++i)
            play->getLevelList()[static_cast<size_t>(i)] = std::make_shared<Level>();
        world.step();
    }

    platform::GameObject* panel(const std::string& name) { return canvas->createChild(name); }
    // Long enough for the cover to come and go.
    void settle() { world.stepSeconds(2 * UIScreenTransitionEffect::kCoverSeconds + 0.1f); }
    // The current level as won with one star, offering `monster` when given.
    void winOneStar(std::shared_ptr<Monster> monster) {
        // Works on whichever level is current, so a test must choose the level index before
        // calling this. A null monster clears any offer the level had. Passing the win check on
        // segments 0 and 1 comes out as one star.
        play->getLevelList()[static_cast<size_t>(play->CurrentLevelIndex())]->CollectableMonster = monster;
        for (int segment = 0; segment < 2; ++segment) {
            play->LoadSegment(segment);
            play->CheckIfSegmentWin(nullptr);
        }
    }
    // Each call makes a new object, so two monsters of one type are equal in type and name but not
    // in address.
    static std::shared_ptr<Monster> monster(MonsterType type) {
        auto m = std::make_shared<Monster>();
        m->MonsterType = type;
        m->name = monsterTypeName(type);
        return m;
    }

    testing_support::ProgressWorld world;
    // Borrowed pointers: the objects belong to the scene in `world` and must not be deleted or
    // used after it.
    platform::GameObject *canvas, *splash, *map, *game, *settings, *profiles, *miniGames, *status, *discover,
        *pause, *selection, *levelEnd, *effect, *controllers;
    UIConfirmationPopup* confirmation;
    UIDiscoverNewMonsterController* discoverScreen;
    GameplayController* play;
    TutorialController* tutorial;
    UIController* flow;
};
