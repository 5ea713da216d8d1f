[
  {"time": 5, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 4, "path": ["1_6_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 4, "path": ["1_6_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 30, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 1, "path": ["1_6_1", "1_6_2", "1_6_3", "1_6_4", "1_6_5"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 5, "path": ["1_6_a", "1_6_b", "1_6_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 1, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 5, "path": ["1_6_1", "1_6_2", "1_6_3", "1_6_4", "1_6_5"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 6, "path": ["1_6_1", "1_6_2", "1_6_3", "1_6_4", "1_6_5"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 28, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 1, "path": ["1_6_1", "1_6_2", "1_6_3", "1_6_4", "1_6_5"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 12, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 6, "path": ["1_6_a", "1_6_b", "1_6_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 11, "monsterType": 1, "monsterLevel": 6, "monsterGrade": 1, "count": 7, "path": ["1_6_1", "1_6_2", "1_6_3", "1_6_4", "1_6_5"]}
]
