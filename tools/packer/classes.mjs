import { kindOf } from './properties.mjs';

const banner = '// Written by the packer from the layouts. Do not edit.\n';

const toolkitClasses = {
  image: ['Image', 'image'], clip: ['MovieClip', 'movie_clip'], graph: ['Graph', 'graph'],
  text: ['Text', 'text'], input: ['TextInput', 'text_input'], list: ['List', 'list'],
  group: ['Group', 'group'], component: ['Component', 'component'], button: ['Button', 'button'],
  slider: ['Slider', 'slider'], 'progress bar': ['ProgressBar', 'progress_bar'],
};

const stemOf = (component) => component.className.replace(/^UI_/, '');
const headerOf = (component) => `design/${stemOf(component)}.h`;
const includes = (headers) => [...new Set(headers)].sort().map((header) => `#include "${header}"\n`).join('');

// One header for each component, and the package's binder.
export function writeClasses(pack, code) {
  for (const component of pack.components) code.put(headerOf(component), classHeader(component, pack));
  code.put(`design/${pack.name}Binder.h`, `${banner}#pragma once

class ${pack.name}Binder {
public:
    static void BindAll();
};
`);
  code.put(`design/${pack.name}Binder.cpp`, binderSource(pack));
}

function fieldsOf(component) {
  const controllers = component.controllers.map(({ name }, index) =>
    ({ name, type: 'ui::Controller', value: `controllerAt(${index})`, header: 'ui/controller.h' }));
  const children = component.children.map((child, index) => {
    if (child.is) {
      const inner = component.component(child.is);
      const value = `ui::Binding<${inner.className}>::cast(&childAt(${index}))`;
      return { name: child.name, type: inner.className, value, header: headerOf(inner) };
    }
    const [type, header] = toolkitClasses[kindOf(child)];
    return { name: child.name, type: `ui::${type}`, value: `childAs<ui::${type}>(${index})`, header: `ui/${header}.h` };
  });
  const transitions = Object.keys(component.layout.transitions ?? {}).map((name, index) =>
    ({ name, type: 'ui::Transition', value: `transitionAt(${index})`, header: 'ui/transition.h' }));
  return [...controllers, ...children, ...transitions];
}

function classHeader(component, pack) {
  const { className, layout: { behaviour, base = 'component' } } = component;
  const [baseClass, baseHeader] = toolkitClasses[base];
  const fields = fieldsOf(component);
  const definition = `class ${behaviour ? stemOf(component) : `${className} final`} : public ui::${baseClass} {
public:
    static constexpr const char* URL = "${component.url}";
    static inline ${className}* Instance = nullptr;
    static ${className}* CreateInstance() {
        return ui::Binding<${className}>::cast(ui::createObject("${pack.name}", "${component.name}"));
    }

${fields.map(({ name, type }) => `    ${type}* m_${name} = nullptr;\n`).join('')}
protected:
    void bind() override {
        ui::${baseClass}::bind();
${fields.map(({ name, value }) => `        m_${name} = ${value};\n`).join('')}    }
};
`;
  const head = `${banner}#pragma once

${includes(['ui/binding.h', `ui/${baseHeader}.h`, ...fields.map(({ header }) => header)])}
`;
  return head + (!behaviour ? definition : `class ${className};
extern template struct ui::Binding<${className}>;

namespace design {
${definition}}  // namespace design
`);
}

function binderSource(pack) {
  const rows = pack.components.map(({ url, className }) =>
    `        {"${url}", "${className}", ui::Binding<${className}>::construct, ui::Binding<${className}>::forgetInstance},\n`);
  return `${banner}${includes([`design/${pack.name}Binder.h`, 'ui/stage.h', ...pack.components.map(headerOf)])}
void ${pack.name}Binder::BindAll() {
    static constexpr ui::ClassEntry classes[] = {
${rows.join('')}    };
    for (const ui::ClassEntry& entry : classes) {
        ui::stage().library.registerClass(entry);
    }
}
`;
}
