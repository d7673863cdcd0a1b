// COLOR.a is the outline's thickness, UV0.x the zone and UV0.y the finish: see model/Mesh.h.
VARYING vec3 tint;
VARYING vec3 facing;
VARYING vec3 place;
VARYING vec2 plaqueAndFinish;

const vec3 kStained = vec3(1.0, 0.89, 0.5);
const vec3 kHighlight = vec3(0.1, 0.78, 1.0);

void MAIN()
{
    int zone = int(max(UV0.x, 0.0));
    float isTooth = step(0.0, UV0.x);
    float plaque = isTooth * paint[zone / 4][zone % 4];
    float highlight = isTooth * paint[2 + zone / 4][zone % 4];

    tint = COLOR.rgb * mix(mix(vec3(1.0), kStained, plaque), kHighlight, highlight);
    facing = mat3(MODEL_MATRIX) * NORMAL;
    place = VERTEX;
    plaqueAndFinish = vec2(plaque, UV0.y);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + NORMAL * COLOR.a * inflation, 1.0);
}
