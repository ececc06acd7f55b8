"""A probe of the careful player, in Python, used to tune floors 1-35: it plays the real program
in terminal play and prints each new floor, each death and where the commands went.  It does more
than the C++ player of the climb tests (reports at the hall, raises anywhere out of battle with a
reserve for a warp stone, buys herbs, potions, a warp stone and better pieces at the merchant,
equips drops, prays, rests at the inn, guards a charged blow, goes home by the warp stone or the
item when low and heals by stepping down from floor 2, warps back to the highest lit stone) and
is the model for it.

    python3 tests/climb/careful_probe.py build/<dir>/bloodspire /tmp/probe-data --commands 4000
"""
import csv, subprocess, sys, time, shutil, collections
class G:
    def __init__(s, data, seed=7, binary=None, content=None):
        extra = ['--content-dir', content] if content else []
        s.p = subprocess.Popen([binary,'--text','--seed',str(seed),'--lang','en','--data-dir',data] + extra,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        s.last = s.read()
    def read(s):
        lines=[]
        while True:
            l=s.p.stdout.readline()
            if not l: return None
            l=l.rstrip('\n')
            if l=='>': return lines
            lines.append(l)
    def send(s, c):
        s.p.stdin.write(c+'\n'); s.p.stdin.flush(); s.last=s.read(); return s.last

def parse(block):
    vals={}; buttons=[]
    for l in block:
        k,_,v = l.partition(': ')
        if k=='button':
            parts=v.split(' | ')
            if len(parts)>=3: buttons.append((parts[0],' | '.join(parts[1:-1]),parts[-1]=='on'))
        else:
            vals.setdefault(k,v)
    return vals, buttons

class S:
    def __init__(s, block):
        s.lines=block; s.v, s.b = parse(block)
    def on(s,i): return any(b[0]==i and b[2] for b in s.b)
    def shown(s,i): return any(b[0]==i for b in s.b)
    def label(s,i):
        for b in s.b:
            if b[0]==i: return b[1]
        return ''
    def get(s,k): return s.v.get(k,'')
    def has(s,k): return k in s.v
    def floor(s): return int(s.v.get('floor','0') or 0)
    def hp(s):
        h=s.v.get('hp','0/1'); a,_,b=h.partition('/'); return int(a), max(1,int(b or 1))
    def battle(s): return 'enemy' in s.v
import sys, csv, time, shutil, collections
import argparse, os
CONTENT=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'tables') + '/'
EQ={int(r['EquipID']):r for r in csv.DictReader(open(CONTENT+'Entity_EquipList.csv',encoding='utf-8'))}
ACT={int(r['ActionId']):r for r in csv.DictReader(open(CONTENT+'Entity_ActionData.csv',encoding='utf-8'))}
ITEMNAME={}
for r in csv.DictReader(open(CONTENT+'Entity_ItemData.csv',encoding='utf-8')): ITEMNAME[r['ItemNameEn']]=int(r['ItemID'])
CHARGE=[]
for r in csv.DictReader(open(CONTENT+'Entity_EnemySkillData.csv',encoding='utf-8')):
    if int(r['EnemySkillWait'])>0 and int(r['EnemySkillType']) in (1,2,4):
        frag=max(r['EnemySkillComment2_En'].split('{0}'), key=len).strip()
        if frag: CHARGE.append(frag)
EQNAME={r['EquipNameEn']:i for i,r in EQ.items()}
SLOT={0:0,1:0,2:1,3:2,4:3,5:4,6:5,7:6,8:7}  # hand type -> worn slot index
def score(eid):
    r=EQ[eid]; return float(r['EquipAtk'])*2+float(r['EquipDef'])+0.5*float(r['EquipDefMag'])
HEAL={'1','2','3'}
class P:
    def __init__(s):
        s.q=[]; s.last=None; s.rep=0; s.want=None; s.deaths=0; s.lit=set(); s.reported=False
        s.deathlog=[]; s.raises=0; s.prevblood=-1; s.maxfloor=0; s.trace=[]; s.doorfloor=-1; s.shopstep=None; s.bought=set()
    def items(s,st): return [x for x in st.get('items').split(',') if x and x!='none']
    def healidx(s,st):
        for i,x in enumerate(s.items(st)):
            if x in HEAL: return i
        return -1
    def nheal(s,st): return sum(1 for x in s.items(st) if x in HEAL)
    def worn(s,st):
        w=st.get('worn').split(',')
        return [None if x=='-' or not x else int(x.split(':')[0]) for x in w]
    def carried(s,st):
        e=st.get('equipment')
        if not e or e=='none': return []
        return [int(x.split(':')[0]) for x in e.split(',')]
    def upgrade(s,st):
        worn=s.worn(st); 
        if len(worn)<8: return -1
        for i,eid in enumerate(s.carried(st)):
            r=EQ.get(eid)
            if not r: continue
            h=int(r['HandType'])
            if h==0: continue
            slot=SLOT[h]; cur=worn[slot]
            if cur is None or score(eid)>score(cur): return i
        return -1
    def next(s,st):
        block='\n'.join(st.lines)
        s.rep = s.rep+1 if block==s.last else 0
        s.last=block
        if getattr(s,'lastcmd','')=='click menu.open' and not st.has('menu'):
            s.q=[]; s.lastcmd='tap'; return 'tap'
        if s.q and s.rep<3: return s.q.pop(0)
        s.q=[]
        hp,mx=st.hp(); h=hp/mx
        s.maxfloor=max(s.maxfloor, st.floor())
        if st.has('menu'):
            if s.want=='heal':
                if st.get('menu')!='item': return 'click menu.tab.item'
                i=s.healidx(st); s.want=None
                if i>=0:
                    s.q=['click menu.item.use','click menu.close']; return f'click menu.item.{i}'
                return 'click menu.close'
            if s.want=='warp':
                if st.get('menu')!='item': return 'click menu.tab.item'
                s.want=None
                it=s.items(st)
                if '8' in it:
                    s.q=['click menu.item.use','click menu.close']; return f"click menu.item.{it.index('8')}"
                return 'click menu.close'
            if s.want=='equip':
                if st.get('menu')!='equip': return 'click menu.tab.equip'
                i=s.upgrade(st)
                if i>=0 and s.rep<2:
                    s.q=['click menu.equip.main']; return f'click menu.equip.{i}'
                s.want=None
            return 'click menu.close'
        for i in ('title.start','title.story.skip','tutorial.confirm.no','advert.close','dialog.yes','treasure.leave','knights.report.close'):
            if st.on(i): return 'click '+i
        if st.on('gameover.command.2'):
            if s.rep==0: s.deathlog.append((st.floor(), getattr(s,'lastenemy',None), st.get('stats'), st.label('place.status')))
            s.deaths+=1; s.lit=set(); s.reported=False; s.maxfloor=0; return 'click gameover.command.2'
        if st.get('next')=='shown' and st.on('message.window'): return 'tap'
        if st.battle():
            s.lastenemy=st.get('enemy')
            if s.rep>=3: s.q=['press 6']; return 'press 6'
            if h<0.45 and s.healidx(st)>=0 and st.on('menu.open'):
                s.want='heal'; return 'click menu.open'
            if h<0.3 and st.on('battle.command.4'):
                s.q=['press 4']; return 'press 4'
            msg=st.get('message')
            if any(c in msg for c in CHARGE) and st.on('battle.command.5'):
                s.q=['press 5']; return 'press 5'
            acts=[int(x) for x in st.get('actions').split(',')]
            best=None;bs=0
            for i in range(4):
                if not st.on(f'battle.command.{i}'): continue
                a=ACT.get(acts[i]) if i<len(acts) else None
                if not a: continue
                t=int(a['ActType'])
                if t in (5,9,10,11): continue
                v=float(a['ActPower'])*float(a['ActHitPer'])/max(1,int(a['ActCost']))
                if v>bs: best,bs=i,v
            if best is not None: s.q=[f'press {best}']; return f'press {best}'
            s.q=['press 6']; return 'press 6'
        if st.on('status.up'):
            blood=int(st.get('blood'))
            lv=int(st.label('place.status').replace('Lv','').strip() or 0) if st.shown('place.status') else 0
            reserve = 0 if st.get('place') in ('Knight','BaseCamp') else (60 if '8' in s.items(st) else 120)
            if (s.prevblood>=0 and blood>=s.prevblood) or (lv and blood < lv*lv+29+reserve):
                s.prevblood=-1; s.noraise=blood; return 'click status.close'
            s.prevblood=blood
            row=[1,0,1,2][s.raises%4]; s.raises+=1
            s.q=['click status.up']; return f'click status.row.{row}'
        place=st.get('place'); blood=int(st.get('blood') or 0); f=st.floor()
        anyon = any(st.on(f'place.command.{i}') for i in range(5)) or st.has('shop') or st.shown('warp.go') or st.on('choice.yes') or st.on('status.up')
        if not anyon and st.on('message.window') and not st.has('menu'):
            s.q=[]; return 'tap'
        if st.on('choice.yes'): return 'click choice.yes'
        # equip what is better
        if st.on('menu.open') and s.upgrade(st)>=0 and s.rep<2 and place not in ('Knight',):
            s.want='equip'; return 'click menu.open'
        # raise when the blood allows
        lv=int(st.label('place.status').replace('Lv','').strip() or 0) if st.shown('place.status') else 0
        reserve = 0 if place in ('Knight','BaseCamp') else (60 if '8' in s.items(st) else 120)
        if st.on('place.status') and lv and blood >= lv*lv+29+reserve and blood!=getattr(s,'noraise',-1):
            return 'click place.status'
        if place=='Knight':
            if st.get('worn').startswith('-') and st.on('menu.open'):
                s.q=['click menu.tab.equip']
                for i in range(8): s.q+=['click menu.equip.0','click menu.equip.main']
                s.q.append('click menu.close'); return 'click menu.open'
            if not s.reported and st.on('place.command.1'):
                s.reported=True; return 'press 1'
            if st.on('place.command.4'): return 'press 4'
        if place=='BaseCamp':
            if h<1 and st.on('place.command.4'):
                s.healing=True; return 'press 4'
            if s.maxfloor>=10 and not getattr(s,'warped',False) and st.on('place.command.1'):
                s.warped=True; return 'press 1'
            s.warped=False
            if st.on('place.command.4'): return 'press 4'
        if place=='TowerRoka1':
            if getattr(s,'healing',False) and f==2 and st.on('place.command.3'):
                s.healing=False; return 'press 3'
            need = 0.85 if (f%10==0 and f not in s.lit) else 0.6
            if h<need and s.healidx(st)>=0 and st.on('menu.open'):
                s.want='heal'; return 'click menu.open'
            low = (h<0.5 and s.healidx(st)<0) or (f%10==0 and f not in s.lit and h<0.8 and s.healidx(st)<0)
            if low:
                if f%10==0 and f in s.lit and st.on('place.command.1'):
                    s.home=True; return 'press 1'
                if '8' in s.items(st) and st.on('menu.open'):
                    s.want='warp'; return 'click menu.open'
                if f<=3 and st.on('place.command.3'): return 'press 3'
            if f%10==0:
                if f not in s.lit and s.doorfloor!=f and st.on('place.command.1'):
                    s.doorfloor=f; return 'press 1'
            elif h>=0.6 and s.doorfloor!=f and st.on('place.command.1'):
                s.doorfloor=f; return 'press 1'
            if st.on('place.command.0'): return 'press 0'
        if place=='WarpStone' and st.shown('warp.go'):
            if not st.on('warp.go') and not st.on('warp.leave'): return 'tap'
            if f%10==0 and f>1: s.lit.add(f)
            if getattr(s,'home',False) and st.on('warp.floor.1'):
                s.home=False; s.q=['click warp.go']; return 'click warp.floor.1'
            if f==1:
                for k in range(20,0,-1):
                    if st.on(f'warp.floor.{k*10}'):
                        s.lit.add(k*10); s.q=['click warp.go']; return f'click warp.floor.{k*10}'
            return 'click warp.leave'
        if place=='BloodShadow':
            if st.on('place.command.0') and blood>=60 and not getattr(s,'gave',False):
                s.gave=True; return 'press 0'
            s.gave=False
            if st.on('place.command.1'): return 'press 1'
        if place=='GoddesStatue':
            if h<1 and not getattr(s,'prayed',False) and st.on('place.command.0'):
                s.prayed=True; return 'press 0'
            s.prayed=False
            if st.on('place.command.1'): return 'press 1'
        if place=='Merchant':
            return s.merchant(st)
        if place=='Rest':
            if h<1 and blood>=f*2 and not getattr(s,'rested',False) and st.on('place.command.0'):
                s.rested=True; return 'press 0'
            s.rested=False
        if place in ('Observer',) and st.on('place.command.0'): return 'press 0'
        if place in ('Hunter',) and st.on('place.command.0'): return 'press 0'
        if place=='TowerRoka2' and st.on('place.command.0'): return 'press 0'
        # leave: last command on
        for i in (4,3,2,1,0):
            if st.on(f'place.command.{i}'):
                if place in ('TowerRoka1','TowerRoka2','Knight','BaseCamp') and i!=0: continue
                return f'press {i}'
        return 'tap'
    def merchant(s,st):
        blood=int(st.get('blood') or 0)
        if st.has('shop'):
            kind=st.get('shop').split()[0]
            # pick the best affordable entry
            worn=s.worn(st)
            for b in st.b:
                if not b[0].startswith('shop.item.') or not b[2]: continue
                name=b[1]
                if kind=='equipment':
                    eid=None
                    for n,i in EQNAME.items():
                        if name.startswith(n): eid=i
                    if eid is None: continue
                    r=EQ[eid]; hnd=int(r['HandType'])
                    if hnd==0: continue
                    price=float(r['Price'])
                    cur=worn[SLOT[hnd]] if len(worn)==8 else None
                    if (b[0],'e') in s.bought: continue
                    if price<=blood and (cur is None or score(eid)>score(cur)+0.5):
                        s.bought.add((b[0],'e'))
                        s.q=[f'click shop.equipment.buy']; return 'click '+b[0]
                else:
                    iid=None
                    for n,i in ITEMNAME.items():
                        if name.startswith(n): iid=i
                    if iid==8 and '8' not in s.items(st) and blood>=60 and (b[0],'w') not in s.bought:
                        s.bought.add((b[0],'w')); s.q=['click shop.items.buy']; return 'click '+b[0]
                    price={1:20,2:60}.get(iid,0)
                    if iid in (1,2) and s.nheal(st)<6 and blood>=price and (iid==2 or blood<60) and (b[0],s.nheal(st)) not in s.bought:
                        s.bought.add((b[0],s.nheal(st)))
                        s.q=['click shop.items.buy']; return 'click '+b[0]
            s.bought=set()
            return 'click shop.'+('equipment' if kind=='equipment' else 'items')+'.leave'
        step=getattr(s,'mstep',0)
        if step==0: s.mstep=1; return 'press 2'
        if step==1: s.mstep=2; return 'press 0'
        s.mstep=0; return 'press 4'

def play(n, goal, binary, data, seed=7, verbose=None, content=None):
    shutil.rmtree(data, ignore_errors=True)
    g=G(data, seed, binary, content)
    p=P(); st=S(g.last); hi=0; t0=time.time()
    places=collections.Counter(); hi0=0; d0=0
    for i in range(n):
        hi=max(hi,st.floor())
        if hi>=goal: break
        c=p.next(st); p.lastcmd=c
        places[st.get('place')]+=1
        if verbose=='v': print(i, st.get('place'), st.floor(), st.get('hp'), st.get('enemy'), st.get('blood'), '|', c)
        if st.floor()>hi0 or p.deaths!=d0:
            hi0=max(hi0,st.floor()); d0=p.deaths
            print(f'  {i:5d} {time.time()-t0:6.1f}s floor {st.floor()} hp {st.get("hp")} blood {st.get("blood")} {st.label("place.status")} stats {st.get("stats")} deaths {p.deaths} worn {st.get("worn")}')
        b=g.send(c)
        if b is None: print('ended'); break
        st=S(b)
    print('commands',i,'highest',hi,'deaths',p.deaths,'time %.1f'%(time.time()-t0))
    print(st.get('order')); print(st.get('stats'), st.label('place.status'), st.get('worn'))
    print(places.most_common(12)); print(p.deathlog)
    return g,p,st
if __name__=='__main__':
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('binary'); ap.add_argument('data_dir')
    ap.add_argument('--commands', type=int, default=4000); ap.add_argument('--goal', type=int, default=30)
    ap.add_argument('--seed', type=int, default=7); ap.add_argument('--content-dir')
    ap.add_argument('--trace', action='store_true')
    a = ap.parse_args()
    play(a.commands, a.goal, a.binary, a.data_dir, a.seed, 'v' if a.trace else None, a.content_dir)
