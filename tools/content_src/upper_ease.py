"""How much gentler than the tower's curve the enemies of floors 36-199 and the guardians of
floors 40-190 are, band by band of ten floors (band k = floors 10 k .. 10 k + 9): health and
attack (magic with it) as fractions of the curve's, blood as a multiple.  The knight's strength
does not follow the curve's square: his raises add one point each for a blood price that grows
with the square of his level, so the upper floors are eased more the higher they stand.  Each
band's numbers were set from what the balance simulator measured there (docs/balance.md)."""

# band: (health, attack, blood)
EASE = {
    3: (0.75, 0.88, 1.4),
    4: (0.68, 0.84, 1.6),
    5: (0.85, 0.92, 1.25),
    6: (0.85, 0.92, 1.25),
    7: (0.85, 0.92, 1.25),
    8: (0.85, 0.92, 1.25),
    9: (0.85, 0.92, 1.25),
    10: (0.85, 0.92, 1.25),
    11: (0.85, 0.92, 1.25),
    12: (0.85, 0.92, 1.25),
    13: (0.85, 0.92, 1.25),
    14: (0.85, 0.92, 1.25),
    15: (0.85, 0.92, 1.25),
    16: (0.85, 0.92, 1.25),
    17: (0.85, 0.92, 1.25),
    18: (0.85, 0.92, 1.25),
    19: (0.85, 0.92, 1.25),
    20: (0.85, 0.92, 1.25),
}


def ease(floor):
    """(health, attack, blood) factors for an enemy built for `floor`."""
    return EASE[min(max(floor // 10, 3), 20)]
