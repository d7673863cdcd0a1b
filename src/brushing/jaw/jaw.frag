// Two soft tones and a crisp shine, lit from the upper left whichever way the jaw turns. The outline, an inflated copy
// seen from inside, is drawn by the same program, so that the driver compiles one: a darker shade of the fill, and
// slate blue around white.
VARYING vec3 tint;
VARYING vec3 facing;
VARYING vec3 place;
VARYING vec2 plaqueAndFinish;

const vec3 kLight = vec3(-0.36, 0.56, 0.746);
const vec3 kShine = vec3(-0.33, 0.5, 0.8);
const vec3 kPlaque = vec3(0.86, 0.68, 0.22);
const vec3 kInk = vec3(0.07, 0.2, 0.38);

// Smooth blotches from -1 to 1, cheaper than noise.
float Blotches(vec3 p)
{
    vec3 wave = abs(fract(p * 4.3 + p.yzx * 2.1) * 2.0 - 1.0);
    wave = wave * wave * (3.0 - 2.0 * wave);
    return dot(wave, vec3(0.667)) - 1.0;
}

void MAIN()
{
    if (inflation > 0.0) {
        float paleness = min(tint.r, min(tint.g, tint.b));
        FRAGCOLOR = vec4(tint * tint * mix(vec3(0.66, 0.5, 0.56), vec3(0.36, 0.47, 0.62), paleness * paleness), 1.0);
        return;
    }

    vec3 normal = normalize(facing);
    float plaque = plaqueAndFinish.x;
    float finish = plaqueAndFinish.y;
    float metal = step(1.5, finish) * step(finish, 2.5);

    vec3 color = mix(tint, kPlaque, 0.75 * smoothstep(0.0, 0.06, Blotches(place) - 1.05 + 0.68 * sqrt(plaque)));
    float light = dot(normal, kLight);
    vec3 shade = color * mix(color, vec3(1.0), 0.5) * vec3(0.84, 0.85, 0.94);
    color = mix(shade, color, 0.55 * smoothstep(0.2, 0.34, light) + 0.45 * smoothstep(-0.3, 0.95, light));
    color += metal * 0.16 * smoothstep(0.3, 0.05, abs(normal.y + 0.3 * normal.x - 0.1));

    float shine = dot(normal, kShine);
    float gloss = min(finish, 1.0) * (0.55 * smoothstep(0.972, 0.982, shine) + 0.16 * smoothstep(0.75, 1.0, shine));
    color = mix(color, vec3(1.0), gloss);

    // The pupil is wherever the eyeball faces the child, so the jaw never looks away.
    float pupil = step(2.5, finish) * smoothstep(0.56, 0.53, length(normal.xy - vec2(-0.1 * sign(place.x), 0.05)));
    float glint = smoothstep(0.19, 0.16, length(normal.xy - vec2(-0.2, 0.27)));
    FRAGCOLOR = vec4(mix(color, mix(kInk, vec3(1.0), glint), pupil), 1.0);
}
