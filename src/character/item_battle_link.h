#pragma once
// The battle operations the item effects and the menus need, in one place; each forwards to the
// battle's own operation and does nothing when the scene has no battle parts.

namespace bs {

struct Entity_ActionData;

namespace battle_link {

// A battle is being fought.
bool InCombat();
// Rebuilds the four battle commands from the worn weapons (BattleCommandInit).
void BattleCommandInit();
// Disables every battle command while a menu is open.
void DisableCommand();
// Re-enables the commands the knight can afford (closing a menu in battle).
void CheckCommand();
// Recomputes the gauge's gain per turn from the knight's evasion.
void SetGaugeCount();
// Covers the item (or equipment) command for the rest of the turn.
void ItemCover(bool cover);
void EquipCover(bool cover);
// The knight performs the action at this 1-based position of the action table.
void UseSkillAt(int position);
// Whether the battle allows an escape now, and the escape itself.
bool CanEscape();
void Escape();

}  // namespace battle_link
}  // namespace bs
