"""How much gentler than the tower's curve the enemies of floors 36-199 and the guardians of
floors 40-190 are, band by band of ten floors (band k = floors 10 k .. 10 k + 9): health and
attack (magic with it) as fractions of the curve's, blood as a multiple.  The knight's strength
does not follow the curve's square: his raises add one point each for a blood price that grows
with the square of his level, so the upper floors are eased more the higher they stand.  Each
band's numbers were set from what the balance simulator measured there (docs/balance.md)."""

# band: (health, attack, blood)
EASE = {
    3: (0.65, 0.82, 1.6),
    4: (0.48, 0.7, 2.0),
    5: (0.43, 0.66, 2.2),
    6: (0.4, 0.64, 2.2),
    7: (0.34, 0.58, 2.6),
    8: (0.34, 0.58, 2.6),
    9: (0.34, 0.58, 2.6),
    10: (0.28, 0.5, 3.2),
    11: (0.28, 0.5, 3.2),
    12: (0.28, 0.5, 3.2),
    13: (0.25, 0.46, 3.4),
    14: (0.25, 0.46, 3.4),
    15: (0.25, 0.46, 3.4),
    16: (0.25, 0.46, 3.4),
    17: (0.24, 0.45, 3.4),
    18: (0.24, 0.45, 3.4),
    19: (0.24, 0.45, 3.4),
    20: (0.24, 0.45, 3.4),
}

# The last boss: (health, attack and magic) against the curve at floor 200, kept above the
# guardians' ease so that he stays the tower's hardest fight.
LAST_BOSS = (0.27, 0.5)


def ease(floor):
    """(health, attack, blood) factors for an enemy built for `floor`."""
    return EASE[min(max(floor // 10, 3), 20)]
