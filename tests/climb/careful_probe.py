"""A careful new player climbs the tower in the real program through terminal play (`--text`).

He reports at the order hall, raises his statistics with a reserve of blood for a warp stone,
buys herbs, potions, antidotes, a warp stone and better pieces at the merchant, wears what drops,
rests at the inn, prays, cures poison and curses, guards a charged blow, arrives at a floor's
gate whole, goes home by the lit warp stone or the item when low (healing at the camp by the
stairs of floor 2) and warps back to the highest lit stone.  It prints each new floor and each
death and where the commands went.

    python3 tests/climb/careful_probe.py build/<dir>/bloodspire /tmp/probe-data --commands 6000

As a test (`climb.cmake`): `--expect-floor 30` makes the exit status 1 unless the knight arrives
on that floor within the commands; `--kills K` kills the program at K random points of the climb
(SIGKILL through the `kill` command), starts it again on the same data folder and checks that
the title's start button resumes the place and state the last block before the kill showed.
"""
import argparse
import collections
import csv
import os
import random
import shutil
import subprocess
import sys
import time

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'tables')


def table(name):
    with open(os.path.join(CONTENT, name), encoding='utf-8') as f:
        return list(csv.DictReader(f))


EQ = {int(r['EquipID']): r for r in table('Entity_EquipList.csv')}
EQNAME = {r['EquipNameEn']: i for i, r in EQ.items()}
ACT = {int(r['ActionId']): r for r in table('Entity_ActionData.csv')}
ITEMNAME = {r['ItemNameEn']: int(r['ItemID']) for r in table('Entity_ItemData.csv')}
# The messages with which an enemy starts charging a blow or a spell: the knight guards.
CHARGE = []
for r in table('Entity_EnemySkillData.csv'):
    if int(r['EnemySkillWait']) > 0 and int(r['EnemySkillType']) in (1, 2, 4):
        frag = max(r['EnemySkillComment2_En'].split('{0}'), key=len).strip()
        if frag:
            CHARGE.append(frag)

SLOT = {0: 0, 1: 0, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6, 8: 7}  # hand type -> worn slot index
HERB, POTION, HIGH_POTION, ANTIDOTE, TEARS, CURSE_STONE, WARP = 1, 2, 3, 4, 5, 6, 8
HEALS = {HERB: 40, POTION: 100, HIGH_POTION: 250}
PRICE = {HERB: 20, POTION: 60, ANTIDOTE: 15, WARP: 60}
# Kept in the pack when blood allows: (item, how many).
STOCK = [(WARP, 1), (POTION, 3), (ANTIDOTE, 1), (HERB, 6), (ANTIDOTE, 2)]
RESUMABLE = ('place', 'floor', 'blood', 'gems', 'hp', 'statuses', 'stats', 'worn', 'items',
             'equipment', 'valuables', 'materials', 'enemy', 'gauge', 'turn')


def flee_chance(st):
    """The escape chance the flee button shows ("Flee (54% chance)")."""
    digits = ''.join(ch if ch.isdigit() else ' ' for ch in st.label('battle.command.4')).split()
    return int(digits[0]) if digits else 0


def score(eid):
    r = EQ[eid]
    return float(r['EquipAtk']) * 2 + float(r['EquipDef']) + 0.5 * float(r['EquipDefMag'])


class Game:
    """The program in terminal play; each send returns the next state block (None once gone)."""

    def __init__(self, binary, data, seed, content=None):
        extra = ['--content-dir', content] if content else []
        self.p = subprocess.Popen([binary, '--text', '--seed', str(seed), '--lang', 'en',
                                   '--data-dir', data] + extra, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.last = self.read()

    def read(self):
        lines = []
        while True:
            line = self.p.stdout.readline()
            if not line:
                return None
            line = line.rstrip('\n')
            if line == '>':
                return lines
            lines.append(line)

    def send(self, command):
        try:
            self.p.stdin.write(command + '\n')
            self.p.stdin.flush()
        except BrokenPipeError:
            return None
        self.last = self.read()
        return self.last

    def kill(self):
        try:
            self.p.stdin.write('kill\n')
            self.p.stdin.flush()
        except BrokenPipeError:
            pass
        return self.p.wait(timeout=60)

    def close(self):
        try:
            self.p.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self.p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()


class State:
    """One state block: the first value of every key and the shown buttons."""

    def __init__(self, block):
        self.lines = block
        self.v = {}
        self.b = []
        for line in block:
            k, _, val = line.partition(': ')
            if k == 'button':
                parts = val.split(' | ')
                if len(parts) >= 3:
                    self.b.append((parts[0], ' | '.join(parts[1:-1]), parts[-1] == 'on'))
            else:
                self.v.setdefault(k, val)

    def on(self, i): return any(b[0] == i and b[2] for b in self.b)
    def shown(self, i): return any(b[0] == i for b in self.b)

    def label(self, i):
        for b in self.b:
            if b[0] == i:
                return b[1]
        return ''

    def get(self, k): return self.v.get(k, '')
    def has(self, k): return k in self.v
    def floor(self): return int(self.v.get('floor', '0') or 0)
    def battle(self): return 'enemy' in self.v
    def blood(self): return int(self.v.get('blood', '0') or 0)

    def hp(self):
        a, _, b = self.v.get('hp', '0/1').partition('/')
        return int(a), max(1, int(b or 1))

    def health(self):
        a, b = self.hp()
        return a / b

    def level(self):
        text = self.label('place.status').replace('Lv', '').strip()
        return int(text) if text.isdigit() else 0

    def items(self):
        return [int(x) for x in self.get('items').split(',') if x and x != 'none']

    def count(self, item): return self.items().count(item)

    def statuses(self):
        s = self.get('statuses')
        return set() if s in ('', 'none') else {x.split()[0] for x in s.split(',')}

    def worn(self):
        w = self.get('worn').split(',')
        return [None if x in ('-', '') else int(x.split(':')[0]) for x in w]

    def carried(self):
        e = self.get('equipment')
        return [] if not e or e == 'none' else [int(x.split(':')[0]) for x in e.split(',')]

    def resumable(self):
        return ''.join(f'{k}: {self.v[k]}\n' for k in RESUMABLE if k in self.v)


class Player:
    """The careful player: reads a state block, answers with the next command."""

    def __init__(self):
        self.q = []
        self.last = None
        self.rep = 0
        self.want = None
        self.deaths = 0
        self.deathlog = []
        self.lit = set()
        self.reported = False
        self.raises = 0
        self.prevblood = -1
        self.noraise = -1
        self.maxfloor = 0
        self.doorfloor = -1
        self.bought = set()
        self.lastcmd = ''
        self.lastenemy = None
        self.healing = self.warped = self.home = self.prayed = self.rested = self.gave = False
        self.mstep = 0
        self.inn = set()
        # Raised statistics are saved with the next move, not when raised (see the kills).
        self.unsaved = False

    # --- what he carries

    def heal_item(self, st, missing):
        """The position of the heal item that best fits the missing health, or -1."""
        best, waste = -1, None
        for i, x in enumerate(st.items()):
            if x not in HEALS:
                continue
            w = abs(HEALS[x] - missing) + (0 if HEALS[x] <= missing else HEALS[x])
            if waste is None or w < waste:
                best, waste = i, w
        return best

    def nheal(self, st): return sum(1 for x in st.items() if x in HEALS)

    def cure_item(self, st):
        """The position of an item that lifts a status the knight carries out of battle, or -1."""
        items = st.items()
        for status, item in (('curse', CURSE_STONE), ('poison', ANTIDOTE),
                             ('petrification', TEARS)):
            if status in st.statuses() and item in items:
                return items.index(item)
        return -1

    def upgrade(self, st):
        worn = st.worn()
        if len(worn) < 8:
            return -1
        for i, eid in enumerate(st.carried()):
            r = EQ.get(eid)
            if not r or int(r['HandType']) == 0:
                continue
            cur = worn[SLOT[int(r['HandType'])]]
            if cur is None or score(eid) > score(cur):
                return i
        return -1

    def reserve(self, st, place):
        """Blood kept back from raises: the stock the next merchant should sell him."""
        if place in ('Knight', 'BaseCamp'):
            return 0
        need = 0 if WARP in st.items() else PRICE[WARP]
        need += max(0, 2 - st.count(ANTIDOTE)) * PRICE[ANTIDOTE]
        # Towards a gate the heals come before the raises.
        heal = PRICE[POTION] if st.floor() % 10 >= 5 else PRICE[HERB]
        return need + max(0, 3 - self.nheal(st)) * heal

    # --- the next command

    def next(self, st):
        block = '\n'.join(st.lines)
        self.rep = self.rep + 1 if block == self.last else 0
        self.last = block
        if self.lastcmd == 'click menu.open' and not st.has('menu'):
            self.q = []
            return 'tap'
        if self.q and self.rep < 3:
            return self.q.pop(0)
        self.q = []
        self.maxfloor = max(self.maxfloor, st.floor())
        if st.has('menu'):
            return self.menu(st)
        for i in ('title.start', 'title.story.skip', 'tutorial.confirm.no', 'advert.close',
                  'dialog.yes', 'treasure.leave', 'knights.report.close'):
            if st.on(i):
                return 'click ' + i
        if st.on('gameover.command.2'):
            if self.lastcmd != 'click gameover.command.2':
                self.deaths += 1
                self.deathlog.append((st.floor(), self.lastenemy, st.get('stats'),
                                      st.label('place.status')))
            self.lit = set()
            self.reported = False
            self.maxfloor = 0
            return 'click gameover.command.2'
        if st.get('next') == 'shown' and st.on('message.window'):
            return 'tap'
        if st.battle():
            return self.fight(st)
        if st.on('status.up'):
            return self.raise_statistics(st)
        return self.place(st)

    def menu(self, st):
        if self.want in ('heal', 'cure', 'warp'):
            if st.get('menu') != 'item':
                return 'click menu.tab.item'
            want, self.want = self.want, None
            items = st.items()
            hp, mx = st.hp()
            i = {'heal': lambda: self.heal_item(st, mx - hp),
                 'cure': lambda: self.cure_item(st),
                 'warp': lambda: items.index(WARP) if WARP in items else -1}[want]()
            if i >= 0:
                self.q = ['click menu.item.use', 'click menu.close']
                return f'click menu.item.{i}'
            return 'click menu.close'
        if self.want == 'equip':
            if st.get('menu') != 'equip':
                return 'click menu.tab.equip'
            i = self.upgrade(st)
            if i >= 0 and self.rep < 2:
                self.q = ['click menu.equip.main']
                return f'click menu.equip.{i}'
            self.want = None
        return 'click menu.close'

    def use(self, want):
        self.want = want
        return 'click menu.open'

    def fight(self, st):
        self.lastenemy = st.get('enemy')
        h = st.health()
        hp, mx = st.hp()
        if self.rep >= 3:
            self.q = ['press 6']
            return 'press 6'
        if h < 0.45 and self.heal_item(st, mx - hp) >= 0 and st.on('menu.open'):
            return self.use('heal')
        # Flight only while it has a fair chance; a boss's door mostly holds, and every failed
        # try is a turn given to it.
        if h < 0.3 and st.on('battle.command.4') and flee_chance(st) >= 35:
            self.q = ['press 4']
            return 'press 4'
        msg = st.get('message')
        if any(c in msg for c in CHARGE) and st.on('battle.command.5'):
            self.q = ['press 5']
            return 'press 5'
        acts = [int(x) for x in st.get('actions').split(',')]
        best, bs = None, 0
        for i in range(4):
            if not st.on(f'battle.command.{i}') or i >= len(acts):
                continue
            a = ACT.get(acts[i])
            if not a or int(a['ActType']) in (5, 9, 10, 11):
                continue
            v = float(a['ActPower']) * float(a['ActHitPer']) / max(1, int(a['ActCost']))
            if v > bs:
                best, bs = i, v
        cmd = f'press {best}' if best is not None else 'press 6'
        self.q = [cmd]
        return cmd

    def raise_statistics(self, st):
        blood = st.blood()
        lv = st.level()
        if (self.prevblood >= 0 and blood >= self.prevblood) or (
                lv and blood < lv * lv + 29 + self.reserve(st, st.get('place'))):
            self.prevblood = -1
            self.noraise = blood
            return 'click status.close'
        self.prevblood = blood
        self.unsaved = True
        row = [1, 0, 1, 2][self.raises % 4]
        self.raises += 1
        self.q = ['click status.up']
        return f'click status.row.{row}'

    def place(self, st):
        place, blood, f, h = st.get('place'), st.blood(), st.floor(), st.health()
        anyon = (any(st.on(f'place.command.{i}') for i in range(5)) or st.has('shop') or
                 st.shown('warp.go') or st.on('choice.yes') or st.on('status.up'))
        if not anyon and st.on('message.window'):
            return 'tap'
        if st.on('choice.yes'):
            return 'click choice.yes'
        if st.on('menu.open') and self.upgrade(st) >= 0 and self.rep < 2 and place != 'Knight':
            return self.use('equip')
        if st.on('menu.open') and self.cure_item(st) >= 0 and self.rep < 2:
            return self.use('cure')
        lv = st.level()
        if (st.on('place.status') and lv and blood >= lv * lv + 29 + self.reserve(st, place) and
                blood != self.noraise):
            return 'click place.status'
        handler = getattr(self, 'at_' + place, None)
        if handler:
            cmd = handler(st)
            if cmd:
                return cmd
        # Leave: the last command that is on (the corridors' and the camp's only by their rules).
        for i in (4, 3, 2, 1, 0):
            if st.on(f'place.command.{i}'):
                if place in ('TowerRoka1', 'TowerRoka2', 'Knight', 'BaseCamp') and i != 0:
                    continue
                return f'press {i}'
        return 'tap'

    def at_Knight(self, st):
        if st.get('worn').startswith('-') and st.on('menu.open'):
            self.q = ['click menu.tab.equip']
            for _ in range(8):
                self.q += ['click menu.equip.0', 'click menu.equip.main']
            self.q.append('click menu.close')
            return 'click menu.open'
        if not self.reported and st.on('place.command.1'):
            self.reported = True
            return 'press 1'
        if st.on('place.command.4'):
            return 'press 4'

    def at_BaseCamp(self, st):
        # Whole again by the stairs: up to floor 2 and straight down.
        if (st.health() < 1 or st.statuses()) and st.on('place.command.4'):
            self.healing = True
            return 'press 4'
        if self.maxfloor >= 10 and not self.warped and st.on('place.command.1'):
            self.warped = True
            return 'press 1'
        self.warped = False
        if st.on('place.command.4'):
            return 'press 4'

    def go_home(self, st, corridor):
        """A way towards the camp from a corridor, or None."""
        f = st.floor()
        if corridor == 1 and f % 10 == 0 and f in self.lit and st.on('place.command.1'):
            self.home = True
            return 'press 1'
        if WARP in st.items() and st.on('menu.open'):
            return self.use('warp')
        if corridor == 1 and f <= 3 and st.on('place.command.3'):
            return 'press 3'
        # Back to the lit stone a floor or two below.
        if corridor == 1 and f % 10 in (1, 2) and f - f % 10 in self.lit and st.on(
                'place.command.3'):
            return 'press 3'
        if corridor == 2 and f % 10 in (0, 1) and f - f % 10 in self.lit and st.on(
                'place.command.2'):
            return 'press 2'
        return None

    def corridor(self, st, corridor):
        f, h = st.floor(), st.health()
        hp, mx = st.hp()
        if self.healing and corridor == 1 and f == 2 and st.on('place.command.3'):
            self.healing = False
            return 'press 3'
        gate = f % 10 == 0 and f not in self.lit and corridor == 1
        near_gate = gate or f % 10 == 9 or (f % 10 == 0 and f not in self.lit)
        need = 0.9 if near_gate else 0.6
        if h < need and self.heal_item(st, mx - hp) >= 0 and st.on('menu.open'):
            return self.use('heal')
        nocure = ('curse' in st.statuses() or
                  ('poison' in st.statuses() and h < 0.7) or 'petrification' in st.statuses())
        # A gate is taken whole and with heals in the pack, else he goes home and comes back.
        low = (h < 0.5 and self.nheal(st) == 0) or nocure or (gate and (h < 0.8 or
                                                                        self.nheal(st) < 2))
        if low:
            cmd = self.go_home(st, corridor)
            if cmd:
                return cmd
        if corridor == 2:
            return 'press 0' if st.on('place.command.0') else None
        if f % 10 == 0:
            if f not in self.lit and self.doorfloor != f and st.on('place.command.1'):
                self.doorfloor = f
                return 'press 1'
        elif h >= 0.6 and self.doorfloor != f and st.on('place.command.1'):
            self.doorfloor = f
            return 'press 1'
        if st.on('place.command.0'):
            return 'press 0'

    def at_TowerRoka1(self, st): return self.corridor(st, 1)
    def at_TowerRoka2(self, st): return self.corridor(st, 2)

    def at_WarpStone(self, st):
        if not st.shown('warp.go'):
            return None
        if not st.on('warp.go') and not st.on('warp.leave'):
            return 'tap'
        f = st.floor()
        if f % 10 == 0 and f > 1:
            self.lit.add(f)
        if self.home and st.on('warp.floor.1'):
            self.home = False
            self.q = ['click warp.go']
            return 'click warp.floor.1'
        if f == 1:
            for k in range(20, 0, -1):
                if st.on(f'warp.floor.{k * 10}'):
                    self.lit.add(k * 10)
                    self.q = ['click warp.go']
                    return f'click warp.floor.{k * 10}'
        return 'click warp.leave'

    def at_BloodShadow(self, st):
        if st.on('place.command.0') and st.blood() >= 60 and not self.gave:
            self.gave = True
            return 'press 0'
        self.gave = False
        if st.on('place.command.1'):
            return 'press 1'

    def at_GoddesStatue(self, st):
        if st.health() < 1 and not self.prayed and st.on('place.command.0'):
            self.prayed = True
            return 'press 0'
        self.prayed = False
        if st.on('place.command.1'):
            return 'press 1'

    def at_Priest(self, st):
        """The inn: whole health, then poison, stone and curse, each while the blood lasts."""
        prices = [int(x) for x in st.get('room').split()[2:6]]
        wanted = [st.health() < 1, 'poison' in st.statuses(),
                  'petrification' in st.statuses(), 'curse' in st.statuses()]
        for i, (want, price) in enumerate(zip(wanted, prices)):
            if want and st.blood() >= price and i not in self.inn and st.on(
                    f'place.command.{i}'):
                self.inn.add(i)
                return f'press {i}'
        self.inn = set()
        return 'press 4' if st.on('place.command.4') else None

    def at_Observer(self, st): return 'press 0' if st.on('place.command.0') else None
    def at_Hunter(self, st): return 'press 0' if st.on('place.command.0') else None

    def at_Merchant(self, st):
        blood = st.blood()
        if st.has('shop'):
            kind = st.get('shop').split()[0]
            worn = st.worn()
            for b in st.b:
                if not b[0].startswith('shop.item.') or not b[2]:
                    continue
                name = b[1]
                if kind == 'equipment':
                    eid = next((i for n, i in EQNAME.items() if name.startswith(n)), None)
                    if eid is None or int(EQ[eid]['HandType']) == 0:
                        continue
                    cur = worn[SLOT[int(EQ[eid]['HandType'])]] if len(worn) == 8 else None
                    # The stock comes first: gear only from what is left over.
                    spare = blood - self.reserve(st, 'Merchant')
                    if (b[0], 'e') not in self.bought and float(EQ[eid]['Price']) <= spare and (
                            cur is None or score(eid) > score(cur) + 0.5):
                        self.bought.add((b[0], 'e'))
                        self.q = ['click shop.equipment.buy']
                        return 'click ' + b[0]
                else:
                    iid = next((i for n, i in ITEMNAME.items() if name.startswith(n)), None)
                    for item, keep in STOCK:
                        have = st.count(item) if item not in HEALS else self.nheal(st)
                        key = (b[0], item, have)
                        if (iid == item and have < keep and blood >= PRICE[item] and
                                key not in self.bought):
                            self.bought.add(key)
                            self.q = ['click shop.items.buy']
                            return 'click ' + b[0]
            self.bought = set()
            return 'click shop.' + ('equipment' if kind == 'equipment' else 'items') + '.leave'
        # The items first (the stock), then the gear, then on.
        self.mstep = (self.mstep + 1) % 3
        return ['press 0', 'press 2', 'press 4'][self.mstep - 1]


def restart(binary, data, seed, content):
    """The program started again on the data folder, past the title to the resumed game."""
    g = Game(binary, data, seed, content)
    st = State(g.last or [])
    for _ in range(20):
        if st.on('title.start'):
            break
        if not st.on('title.story.skip'):
            break
        st = State(g.send('click title.story.skip') or [])
    if not st.on('title.start'):
        return g, None
    b = g.send('click title.start')
    return g, State(b) if b is not None else None


def play(n, goal, binary, data, seed=7, verbose=False, content=None, kills=0):
    shutil.rmtree(data, ignore_errors=True)
    g = Game(binary, data, seed, content)
    p = Player()
    st = State(g.last)
    hi, hi0, d0, t0 = 0, 0, 0, time.time()
    places = collections.Counter()
    rng = random.Random(seed)
    kill_at = sorted(rng.sample(range(50, max(51, n // 2)), kills)) if kills else []
    faults = []
    i = 0
    last_where = None
    for i in range(n):
        hi = max(hi, st.floor())
        if hi >= goal:
            break
        # A kill where the game waits at a place or in battle with no menu, shop or status
        # sheet open (they are no part of the save); the restart must show what the last block
        # showed.
        where = (st.get('place'), st.floor())
        if where != last_where:
            p.unsaved = False
        last_where = where
        # A raise is saved with the next save of the game, the next move (a kill in between
        # takes back both the points and the blood, as the game means it), so no kill falls there.
        if kill_at and i >= kill_at[0] and not st.has('menu') and not st.has('shop') and \
                st.get('scene') == 'Main' and st.has('place') and not p.unsaved and \
                not st.on('status.up'):
            kill_at = [k for k in kill_at if k > i + 20]
            status = g.kill()
            if status not in (-9, 137):
                faults.append(f'kill at command {i}: exit status {status}')
            g, resumed = restart(binary, data, seed + i, content)
            if resumed is None:
                faults.append(f'kill at command {i}: no resumed game')
                break
            if resumed.resumable() != st.resumable():
                faults.append(f'kill at command {i}: before\n{st.resumable()}after\n'
                              f'{resumed.resumable()}')
            print(f'  {i:5d} killed and restarted at {st.get("place")} floor {st.floor()}'
                  f'{" in battle" if st.battle() else ""}', flush=True)
            st = resumed
            p.q = []
            continue
        c = p.next(st)
        p.lastcmd = c
        if p.rep >= 40:
            faults.append(f'stuck from command {i - p.rep}: {c!r} changes nothing in\n' +
                          '\n'.join(st.lines))
            break
        places[st.get('place')] += 1
        if verbose:
            print(i, st.get('place'), st.floor(), st.get('hp'), st.get('enemy'), st.get('blood'),
                  '|', c)
        if st.floor() > hi0 or p.deaths != d0:
            hi0, d0 = max(hi0, st.floor()), p.deaths
            print(f'  {i:5d} {time.time() - t0:6.1f}s floor {st.floor()} hp {st.get("hp")} '
                  f'blood {st.get("blood")} {st.label("place.status")} stats {st.get("stats")} '
                  f'deaths {p.deaths} worn {st.get("worn")} items {st.get("items")}', flush=True)
        b = g.send(c)
        if b is None:
            faults.append(f'the program ended after command {i} ({c})')
            break
        st = State(b)
    g.close()
    print('commands', i, 'highest', hi, 'deaths', p.deaths, 'time %.1f' % (time.time() - t0))
    print(st.get('order'))
    print(st.get('stats'), st.label('place.status'), st.get('worn'))
    print(places.most_common(12))
    print('deaths:', p.deathlog)
    return hi, p, faults


if __name__ == '__main__':
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('binary')
    ap.add_argument('data_dir')
    ap.add_argument('--commands', type=int, default=6000)
    ap.add_argument('--goal', type=int, default=30)
    ap.add_argument('--seed', type=int, default=7)
    ap.add_argument('--content-dir')
    ap.add_argument('--trace', action='store_true')
    ap.add_argument('--expect-floor', type=int)
    ap.add_argument('--kills', type=int, default=0)
    a = ap.parse_args()
    goal = a.expect_floor or a.goal
    hi, _, faults = play(a.commands, goal, a.binary, a.data_dir, a.seed, a.trace, a.content_dir,
                         a.kills)
    for fault in faults:
        print('FAULT:', fault)
    if a.expect_floor and hi < a.expect_floor:
        print(f'FAIL: the knight got to floor {hi}, not {a.expect_floor}')
    sys.exit(1 if faults or (a.expect_floor and hi < a.expect_floor) else 0)
