[
  {"time": 2,  "monsterId": 8,  "count": 9,  "timeInterval": 0.7,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_1"]},
  {"time": 9,  "monsterId": 11, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_2"]},
  {"time": 13, "monsterId": 1,  "count": 8,  "timeInterval": 0.9,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_2"]},
  {"time": 18, "monsterId": 11, "count": 2,  "timeInterval": 2,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_1"]},
  {"time": 22, "monsterId": 2,  "count": 6,  "timeInterval": 0.85, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_c"]},
  {"time": 33, "monsterId": 5,  "count": 4,  "timeInterval": 1.5,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_1"]},
  {"time": 37, "monsterId": 11, "count": 3,  "timeInterval": 1.35, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_1"]},
  {"time": 40, "monsterId": 29, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_2"]},
  {"time": 43, "monsterId": 2,  "count": 9,  "timeInterval": 0.6,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_a"]},
  {"time": 47, "monsterId": 4,  "count": 3,  "timeInterval": 1.35, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_2"]},
  {"time": 58, "monsterId": 5,  "count": 4,  "timeInterval": 1.5,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_2"]},
  {"time": 59, "monsterId": 1,  "count": 12, "timeInterval": 0.7,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_1"]},
  {"time": 64, "monsterId": 11, "count": 5,  "timeInterval": 1.45, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_1", "1_4_2"]},
  {"time": 67, "monsterId": 2,  "count": 8,  "timeInterval": 0.7,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_b"]},
  {"time": 70, "monsterId": 8,  "count": 10, "timeInterval": 0.55, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["1_4_2"]}
]
