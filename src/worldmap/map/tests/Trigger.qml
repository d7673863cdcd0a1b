import QtQuick
import Zorbel.WorldMap

LevelTrigger { level: 2 }
