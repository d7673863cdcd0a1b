VARYING vec3 tint;
VARYING vec3 facing;
VARYING vec3 place;
VARYING vec2 plaqueAndFinish;

// A darker shade of the fill, and slate blue around white.
void MAIN()
{
    float paleness = min(tint.r, min(tint.g, tint.b));
    FRAGCOLOR = vec4(tint * tint * mix(vec3(0.66, 0.5, 0.56), vec3(0.36, 0.47, 0.62), paleness * paleness), 1.0);
}
