#pragma once

/// How a contact tells what it has met. A magic body's tag is the number of its MagicType.
enum BodyTag : int { kWallTag = 0, kHeroTag = 1, kMonsterTag = 2, kItemTag = 3 };
