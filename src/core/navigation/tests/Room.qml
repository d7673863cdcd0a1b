import Zorbel.Core

Node {}
